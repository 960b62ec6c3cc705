// A colour sampled from an image: four sRGB components from 0 to 1.
#pragma once

struct RGBAColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend bool operator==(const RGBAColor&, const RGBAColor&) = default;
};
