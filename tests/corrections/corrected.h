#pragma once

#include "host/structure.h"
#include "tests/conversion_support/conversion.h"
#include "tests/pdf_support/tags.h"

namespace vorn::test {

// Gets the first element under the root.
using Correction = std::function<void(host::Document, host::StructElement)>;

// Converts the document, corrects it and saves it. Fails the test unless its structure is sound after that.
std::filesystem::path corrected(office::Description description, const Correction& correct);

// A Word document of these pages, all inside one element of the type.
office::Description inside(emf::NodeType type, const std::vector<emf::Page>& pages);

// Draws a page from a sketch, in which t is a text, p a path, i an image, @ a link and ) the end of a node. A capital
// begins a node: P, Artifact, Figure, teXtbox, Chart, Link, Table, Row or table Data; E is a figure with an alternate
// text.
emf::Page sketch(std::string_view letters);

}  // namespace vorn::test
