#include "demo/demonstration.h"

#include <ordavine/vector/tensor.h>

#include "demo/line_output.h"
#include "demo/sections.h"

#include <cstring>
#include <string>

namespace ordavine::demo {

namespace {
// A rule of "=" exactly as long as the title it underlines.
std::string ruleFor(const char* title) { return std::string(std::strlen(title), '='); }

// A header is an empty line, the title, and its rule.
void writeHeader(std::ostream& out, const char* title) {
  out << "\n" << title << "\n" << ruleFor(title) << "\n";
}

// Shared by the header and the closing rule, so both rules around the tensor have 52 "=" signs.
const char* const tensorTitle = "And at the end just 10-dimensional Kroneker's tensor";

// The tensor that is 1 wherever its ten indices are all equal and 0 elsewhere.
void showKroneckerTensor(std::ostream& out) {
  LinePrinter lines(out);
  const Tensor<float, 2, 10> tensor(1.0f);
  TextBox root;
  appendValue(root, tensor);
  lines.write(root, "");
}

// The rule under the tensor and the note after it; the example is a fixed text, the same in
// both programs.
void writeClosingNote(std::ostream& out) {
  out << "\n" << ruleFor(tensorTitle) << "\n";
  out << "Note:\n";
  out << "   You can redirect output using e.g.:\n\n";
  out << "       ordavine >ordavine.txt\n";
}
}  // namespace

void runDemonstration(std::ostream& out, const MessageStream& messages) {
  out << "Demo programm to show capabilities of recursive Vector/Matrix/Tensor templates\n";
  out << "I have tried to use different combinations of functions and template arguments\n\n";

  writeHeader(out, "Let us start Vector<double>");
  showBraArithmetic(out);

  writeHeader(out, "We can use as underlying class also standard complex class...");
  showKetArithmetic(out);

  writeHeader(out, "...Or our own Fraction<long>");
  {
    Matrix<Fraction<Long>, 3, 5> m;
    showVectorMatrixProducts(m, out, messages);
  }

  writeHeader(out, "Now we proceed with standard bcd class");
  {
    Matrix<bcd, 7, 7> m;
    showEquationSolution(m, out, messages);
  }

  writeHeader(out, "Or we use something exotic like Matrix<Fraction<long>,3,3> (!)");
  {
    Matrix<Matrix<Fraction<Long>, 2, 2>, 3, 3> m;
    showMatrixInverse(m, out, messages);
  }

  writeHeader(out, tensorTitle);
  out << "\n";
  showKroneckerTensor(out);
  writeClosingNote(out);
}

}  // namespace ordavine::demo
