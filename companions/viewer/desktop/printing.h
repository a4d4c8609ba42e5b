// A report on paper and as PDF. Failures throw `Error`.
#pragma once

#include "companions/viewer/pages/report.h"

#include <QPrinter>
#include <string>

namespace vx::viewer {

/// The bytes of a PDF file with all pages.
std::string pdfOf(const Report& report);

/// Sets `printer` up for A4, and for a file beside the list should the user choose one.
void preparePrinter(QPrinter& printer, const Report& report);

/// Prints the pages that `printer` asks for.
void print(QPrinter& printer, const Report& report);

/// Prints on the default printer or, when there is none, into a PDF file beside the list. Says where the report went.
std::string printAtOnce(const Report& report);

/// Where the report's PDF file belongs, as a host path.
QString pdfPathOf(const Report& report);

} // namespace vx::viewer
