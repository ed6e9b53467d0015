#include "platform/math/Elementary.h"

#include <cmath>
#include <limits>

// Only IEEE operations that every build rounds alike appear here: + - * /, sqrt, floor, and
// frexp/ldexp/copysign, which are exact.

namespace engine::math {

namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// pi/2 in three parts of 33 bits each: k * part is exact for |k| < 2^20.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;
// ln 2 in two parts; the first has trailing zero bits, so k * part is exact.
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;
constexpr double kInvLn2 = 1.44269504088896338700e+00;
constexpr double kSqrtHalf = 7.07106781186547524401e-01;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// sin and cos on |r| <= pi/4 (minimax polynomials of the classic freely distributable libm).
double SinKernel(double r) {
    const double z = r * r;
    const double p = 8.33333333332248946124e-03 +
                     z * (-1.98412698298579493134e-04 +
                          z * (2.75573137070700676789e-06 +
                               z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)));
    return r + r * z * (-1.66666666666666324348e-01 + z * p);
}

double CosKernel(double r) {
    const double z = r * r;
    const double p =
        4.16666666666666019037e-02 +
        z * (-1.38888888888741095749e-03 +
             z * (2.48015872894767294178e-05 +
                  z * (-2.75573143513906633035e-07 +
                       z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11))));
    const double half = 0.5 * z;
    const double w = 1.0 - half;
    // 1 - z/2 rounded, plus what that rounding lost, plus the higher terms.
    return w + (((1.0 - w) - half) + z * z * p);
}

/// x = k * pi/2 + r with |r| about pi/4 at most; returns r and the quarter k mod 4.
double ReduceQuarter(double x, int& quarter) {
    const double k = std::floor(x * kTwoOverPi + 0.5);
    const double r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    const double q = k - 4.0 * std::floor(k * 0.25);
    quarter = static_cast<int>(q);
    return r;
}

/// atan on 0 <= t <= 1: two half-angle steps bring t below 0.2, where the series is short.
double AtanUnit(double t) {
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double z = t * t;
    double sum = 0.0;
    for (int n = 12; n >= 1; --n) {
        const double term = 1.0 / static_cast<double>(2 * n + 1);
        sum = z * ((n % 2 == 0 ? term : -term) + sum);
    }
    return 4.0 * (t + t * sum);
}

/// log of x > 0 finite: x = m * 2^e with m in [sqrt(1/2), sqrt(2)); returns log(m), sets e.
double LogMantissa(double x, int& e) {
    double m = std::frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2.0;
        --e;
    }
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    double sum = 0.0;
    for (int n = 11; n >= 1; --n)
        sum = z * (1.0 / static_cast<double>(2 * n + 1) + sum);
    return 2.0 * s + 2.0 * s * sum;
}

bool IsInteger(double y) {
    return std::floor(y) == y;
}

bool IsOddInteger(double y) {
    return IsInteger(y) && std::abs(y) < 9007199254740992.0 && std::floor(y * 0.5) * 2.0 != y;
}

}  // namespace

double Sin(double x) {
    if (!std::isfinite(x)) return kNaN;
    int quarter = 0;
    const double r = ReduceQuarter(x, quarter);
    switch (quarter) {
        case 0:
            return SinKernel(r);
        case 1:
            return CosKernel(r);
        case 2:
            return -SinKernel(r);
        default:
            return -CosKernel(r);
    }
}

double Cos(double x) {
    if (!std::isfinite(x)) return kNaN;
    int quarter = 0;
    const double r = ReduceQuarter(x, quarter);
    switch (quarter) {
        case 0:
            return CosKernel(r);
        case 1:
            return -SinKernel(r);
        case 2:
            return -CosKernel(r);
        default:
            return SinKernel(r);
    }
}

double Tan(double x) {
    if (!std::isfinite(x)) return kNaN;
    int quarter = 0;
    const double r = ReduceQuarter(x, quarter);
    const double s = SinKernel(r), c = CosKernel(r);
    return quarter % 2 == 0 ? s / c : -c / s;
}

double Atan(double x) {
    if (std::isnan(x)) return x;
    const double a = std::abs(x);
    const double result = a <= 1.0 ? AtanUnit(a) : kHalfPi - AtanUnit(1.0 / a);
    return std::copysign(result, x);
}

double Atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool yNegative = std::signbit(y);
    if (std::isinf(x) && std::isinf(y)) {
        const double a = x > 0.0 ? 0.25 * kPi : 0.75 * kPi;
        return yNegative ? -a : a;
    }
    if (x == 0.0) {
        if (y == 0.0) return std::signbit(x) ? std::copysign(kPi, y) : y;
        return yNegative ? -kHalfPi : kHalfPi;
    }
    if (x > 0.0) return Atan(y / x);
    const double a = Atan(y / x);
    return yNegative ? a - kPi : a + kPi;
}

double Asin(double x) {
    if (std::isnan(x)) return x;
    if (std::abs(x) > 1.0) return kNaN;
    return Atan2(x, std::sqrt((1.0 - x) * (1.0 + x)));
}

double Acos(double x) {
    if (std::isnan(x)) return x;
    if (std::abs(x) > 1.0) return kNaN;
    return Atan2(std::sqrt((1.0 - x) * (1.0 + x)), x);
}

double Exp(double x) {
    if (std::isnan(x)) return x;
    if (x > 709.782712893384) return kInf;
    if (x < -745.1332191019412) return 0.0;
    const double k = std::floor(x * kInvLn2 + 0.5);
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;
    double sum = 1.0;
    for (int n = 14; n >= 1; --n)
        sum = 1.0 + r * sum / static_cast<double>(n);
    return std::ldexp(sum, static_cast<int>(k));
}

double Exp2(double x) {
    if (std::isnan(x)) return x;
    if (x > 1024.0) return kInf;
    if (x < -1080.0) return 0.0;
    // Whole powers of two come out exact: the fraction's exponential is then exactly 1.
    const double k = std::floor(x + 0.5);
    const double f = x - k;
    const double ln2 = kLn2Hi + kLn2Lo;
    return std::ldexp(Exp(f * ln2), static_cast<int>(k));
}

double Log(double x) {
    if (std::isnan(x) || x < 0.0) return kNaN;
    if (x == 0.0) return -kInf;
    if (std::isinf(x)) return x;
    int e = 0;
    const double lm = LogMantissa(x, e);
    const double k = static_cast<double>(e);
    return k * kLn2Hi + (k * kLn2Lo + lm);
}

double Log2(double x) {
    if (std::isnan(x) || x < 0.0) return kNaN;
    if (x == 0.0) return -kInf;
    if (std::isinf(x)) return x;
    int e = 0;
    const double lm = LogMantissa(x, e);
    return static_cast<double>(e) + lm * kInvLn2;
}

double Pow(double x, double y) {
    if (y == 0.0 || x == 1.0) return 1.0;
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const bool odd = IsOddInteger(y);
    if (std::isinf(y)) {
        const double a = std::abs(x);
        if (a == 1.0) return 1.0;
        return (a < 1.0) == (y > 0.0) ? 0.0 : kInf;
    }
    if (x == 0.0 || std::isinf(x)) {
        // 0^y and inf^y: zero or infinity, negative only for a negative base and odd y.
        const bool big = (x == 0.0) == (y < 0.0);
        const double magnitude = big ? kInf : 0.0;
        return odd && std::signbit(x) ? -magnitude : magnitude;
    }
    if (x < 0.0 && !IsInteger(y)) return kNaN;
    const double base = std::abs(x);
    double result;
    if (IsInteger(y) && std::abs(y) <= 64.0) {
        // Small whole powers by squaring: exact whenever the result fits.
        auto n = static_cast<unsigned>(std::abs(y));
        double b = base;
        result = 1.0;
        for (; n; n >>= 1, b *= b)
            if (n & 1u) result *= b;
        if (y < 0.0) result = 1.0 / result;
    } else {
        result = Exp(y * Log(base));
    }
    return x < 0.0 && odd ? -result : result;
}

}  // namespace engine::math
