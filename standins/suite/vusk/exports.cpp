// The exports of the binding library.
