// The program's one kind of alert: something went wrong and the user only acknowledges it.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// Titled by its message, the details beneath as plain text (they may quote file names or other
// programs' words), and the one button "好". With a parent it is modal to that window; without
// one it stays above the windows of ours that float (pins, the capture's full-screen window).
// Shown at once and deleted when answered; the box is returned for callers that name or watch it.
QMessageBox* showWarningAlert(const QString& message, const QString& details,
                              QWidget* parent = nullptr);

// The room beside the title that a window frame takes for its icon and buttons: an alert is at
// least as wide as its title and this.
inline constexpr int titleBarReserve = 160;

// The same alert, returning only once it is answered.
void runWarningAlert(const QString& message, const QString& details, QWidget* parent = nullptr);
