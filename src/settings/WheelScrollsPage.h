// A wheel turned over a settings page scrolls the page. Number boxes, choice boxes and sliders
// on it take the wheel only once the user has clicked or tabbed into them: a turn meant for the
// page must never change, and so delete, what happens to lie under the pointer.
#pragma once

class QWidget;

// For every such box on the page as it is now.
void letWheelScrollPage(QWidget& page);
