#include "support/TextScreens.h"

#include "support/TextScreenDrawing.h"

QList<TextScreen> makeTextScreens() {
    return TextScreenDrawing::easyTextScreens() + TextScreenDrawing::busyTextScreens();
}
