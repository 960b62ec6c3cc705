// The look of the program's floating panels that hold controls (the recording bar, the
// screen-permission card): near-black, slightly translucent, with rounded corners.
#pragma once

#include <QtGlobal>

class QPainter;
class QRectF;

// Fills `rect` with the panel; outside its rounded corners the painter's target is left as it
// was (transparent in a translucent window).
void paintDarkPanel(QPainter& painter, const QRectF& rect, qreal cornerRadius);
