#pragma once
// Printing lives in a module of its own (ui/qt/print/), loaded when Nodra first
// prints: Qt's print support costs every start-up time and memory, and most
// sessions print nothing. This is the one entry the module exports.
class QPagedPaintDevice;
class QWidget;

extern "C" {
// The print dialog for a document titled `title` (UTF-8) over `parent`; once the
// user accepts it, `print` lays the document out on the printer. 1 when printed,
// 0 when the user cancelled.
using NodraPrintEntry = int (*)(const char* title, QWidget* parent, void (*print)(QPagedPaintDevice&, void*),
                                void* context);
}

// The name the module exports its entry by.
inline constexpr const char* kNodraPrintEntryName = "NodraPrint";
