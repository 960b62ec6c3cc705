/*
 * Joins the groups of drawn screens into the public lists, easy screens before busy ones.
 */
#include "support/TextScreens.h"

#include "support/TextScreenDrawing.h"

QList<TextScreen> makeTextScreens(int scale) {
    return TextScreenDrawing::easyTextScreens(scale) + TextScreenDrawing::busyTextScreens(scale);
}

QList<TextScreen> makeHardTextScreens(int scale) {
    return TextScreenDrawing::hardTextScreens(scale);
}
