#pragma once

namespace vorn::test {

// The system code page that the run asks for in VORN_CODE_PAGE, Windows-1252 when it names none. The test fails at
// once where the system's is another, so that it cannot pass in a code page that it was not meant for.
unsigned requestedCodePage();

}  // namespace vorn::test
