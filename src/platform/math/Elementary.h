#pragma once
// Trigonometric, exponential and power functions computed by the game itself, from additions,
// multiplications, divisions and square roots only. The C libraries of the desktop build and
// of the WebAssembly build round these functions differently in the last bit, and one bit is
// enough for a bot's run or a replayed recording to part ways; these give the same bits on
// every build. Within a few units in the last place of the exact result in double (pow: within
// about |y ln x| units); the float forms are the double result rounded once.

namespace engine::math {

double Sin(double x);
double Cos(double x);
double Tan(double x);
double Asin(double x);
double Acos(double x);
double Atan(double x);
double Atan2(double y, double x);
double Exp(double x);
double Exp2(double x);
double Log(double x);
double Log2(double x);
double Pow(double x, double y);

inline float Sin(float x) {
    return static_cast<float>(Sin(static_cast<double>(x)));
}
inline float Cos(float x) {
    return static_cast<float>(Cos(static_cast<double>(x)));
}
inline float Tan(float x) {
    return static_cast<float>(Tan(static_cast<double>(x)));
}
inline float Asin(float x) {
    return static_cast<float>(Asin(static_cast<double>(x)));
}
inline float Acos(float x) {
    return static_cast<float>(Acos(static_cast<double>(x)));
}
inline float Atan(float x) {
    return static_cast<float>(Atan(static_cast<double>(x)));
}
inline float Atan2(float y, float x) {
    return static_cast<float>(Atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float Exp(float x) {
    return static_cast<float>(Exp(static_cast<double>(x)));
}
inline float Exp2(float x) {
    return static_cast<float>(Exp2(static_cast<double>(x)));
}
inline float Log(float x) {
    return static_cast<float>(Log(static_cast<double>(x)));
}
inline float Log2(float x) {
    return static_cast<float>(Log2(static_cast<double>(x)));
}
inline float Pow(float x, float y) {
    return static_cast<float>(Pow(static_cast<double>(x), static_cast<double>(y)));
}

}  // namespace engine::math
