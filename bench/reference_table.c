/* The tide table for 1900-2100 at longitude 0, written plainly in C on one
 * thread: for each date a fresh moon-age search at noon and another at the
 * end of the day, as the computation is described. bench/run-table.sh times
 * it beside tidora-table and checks that both print the same CSV.
 *
 *   cc -O2 -ffp-contract=off reference_table.c -lm */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct term {
    double coefficient, rate, phase;
};

static const struct term sun_terms[] = {
    {1.9147, 35999.05, 267.52}, {0.02, 71998.1, 265.1}, {0.002, 32964, 158},  {0.0018, 19, 159},
    {0.0018, 445267, 208},      {0.0015, 45038, 254},   {0.0013, 22519, 352}, {0.0007, 65929, 45},
    {0.0007, 3035, 110},        {0.0007, 9038, 64},     {0.0006, 33718, 316}, {0.0005, 155, 118},
    {0.0005, 2281, 221},        {0.0004, 29930, 48},    {0.0004, 31557, 161},
};

static const struct term moon_terms[] = {
    {6.2888, 477198.868, 44.963}, {1.274, 413335.35, 10.74}, {0.6583, 890534.22, 145.7},
    {0.2136, 954397.74, 179.93},  {0.1851, 35999.05, 87.53}, {0.1144, 966404, 276.5},
    {0.0588, 63863.5, 124.2},     {0.0571, 377336.3, 13.2},  {0.0533, 1367733.1, 280.7},
    {0.0458, 854535.2, 148.2},    {0.0409, 441199.8, 47.4},  {0.0347, 445267.1, 27.9},
    {0.0304, 513197.9, 222.5},    {0.0154, 75870, 41},       {0.0125, 1443603, 52},
    {0.011, 489205, 142},         {0.0107, 1303870, 246},    {0.01, 1431597, 315},
    {0.0085, 826671, 111},        {0.0079, 449334, 188},     {0.0068, 926533, 323},
    {0.0052, 31932, 107},         {0.005, 481266, 205},      {0.004, 1331734, 283},
    {0.004, 1844932, 56},         {0.004, 133, 29},          {0.0038, 1781068, 21},
    {0.0037, 541062, 259},        {0.0028, 1934, 145},       {0.0027, 918399, 182},
    {0.0026, 1379739, 17},        {0.0024, 99863, 122},      {0.0023, 922466, 163},
    {0.0022, 818536, 151},        {0.0021, 990397, 357},     {0.0021, 71998, 85},
    {0.0021, 341337, 16},         {0.0018, 401329, 274},     {0.0016, 1856938, 152},
    {0.0012, 1267871, 249},       {0.0011, 1920802, 186},    {0.0009, 858602, 129},
    {0.0008, 1403732, 98},        {0.0007, 790672, 114},     {0.0007, 405201, 50},
    {0.0007, 485333, 186},        {0.0007, 27864, 127},      {0.0006, 111869, 38},
    {0.0006, 2258267, 156},       {0.0005, 1908795, 90},     {0.0005, 1745069, 24},
    {0.0005, 509131, 242},        {0.0004, 39871, 223},      {0.0004, 12006, 187},
    {0.0003, 958465, 340},        {0.0003, 381404, 354},     {0.0003, 349472, 337},
    {0.0003, 1808933, 58},        {0.0003, 549197, 220},     {0.0003, 4067, 70},
    {0.0003, 2322131, 191},
};

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

static double julian_day(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                         int32_t second) {
    long double fraction = hour * (1.0L / 24) + minute * (1.0L / 1440);
    fraction = fraction + second * (1.0L / 86400);
    const float day_fraction = (float)fraction;
    const float d = (float)((long double)day + day_fraction);
    if (month <= 2) {
        month += 12;
        year -= 1;
    }
    const int32_t years = (int32_t)(year * 365.25L);
    const int32_t months = (int32_t)((month - 2) * (long double)30.59);
    const int32_t n = years + year / 400 - year / 100 + months;
    return (double)(((long double)n + d) + 1721088.5L);
}

static double centuries(double jd) {
    return (double)(((long double)jd - 2451545.0L) * (1.0L / 36525));
}

/* Longitude 0: the clock is Universal Time. */
static double dynamical_day(double u) {
    const long double t = centuries(u);
    const long double delta_t = (72.318 * t + 24.349) + (29.95 * t) * t;
    const double correction = (double)(delta_t * (1.0L / 86400));
    return (double)((long double)u + correction);
}

static double cos_deg(double x) {
    return cos((double)((x * (1.0L / 180)) * 3.14159265358979));
}

static double term_cosine(const struct term* term, double t) {
    return cos_deg((double)(term->rate * (long double)t + term->phase));
}

static double normalize(double s) {
    const int32_t n = (int32_t)s;
    const int32_t m = n % 360;
    double v = (double)(s + (long double)m);
    v = (double)(v - (long double)n);
    if (v < 0) {
        v = (double)(360.0L + v);
    }
    return v;
}

static double sun_longitude(double jd) {
    const double t = centuries(jd);
    const long double c1 = term_cosine(&sun_terms[0], t);
    double s = (double)(sun_terms[0].coefficient * c1 + (36000.7695 * (long double)t + 280.4659));
    s = (double)(s - c1 * (0.0048 * (long double)t));
    for (size_t k = 1; k < COUNT(sun_terms); ++k) {
        s = (double)(sun_terms[k].coefficient * (long double)term_cosine(&sun_terms[k], t) + s);
    }
    return normalize(s);
}

static double moon_longitude(double jd) {
    const double t = centuries(jd);
    const long double c1 = term_cosine(&moon_terms[0], t);
    double s = (double)(moon_terms[0].coefficient * c1 + (481267.8809 * (long double)t + 218.3162));
    for (size_t k = 1; k < COUNT(moon_terms); ++k) {
        s = (double)(moon_terms[k].coefficient * (long double)term_cosine(&moon_terms[k], t) + s);
    }
    return normalize(s);
}

static double elongation(double moon, double sun) {
    double d = (double)((long double)moon - sun);
    if (!(d >= 0)) {
        d = (double)((long double)d + 360.0f);
    }
    return d;
}

static double moon_age(double x) {
    double a = x;
    int32_t n = 0;
    for (;;) {
        const double d = elongation(moon_longitude(a), sun_longitude(a));
        a = (double)(a - (20.0f * (long double)d) * (1.0L / 360));
        ++n;
        if (fabs(d) <= 0.001 || n > 20) {
            break;
        }
    }
    return (double)((long double)x - a);
}

static int32_t phase_frame(double moon, double sun) {
    float p = (float)(540.0f - ((long double)moon - sun));
    if (p > 360.0f) {
        p = (float)((long double)p - 360.0f);
    }
    int32_t k = (int32_t)(((long double)p + 5.0f) * 0.1L);
    if (k > 35) {
        k -= 36;
    }
    return k;
}

static const char* const tide_names[29] = {
    "大潮", "大潮", "大潮", "中潮", "中潮", "中潮", "中潮", "小潮", "小潮", "小潮",
    "長潮", "若潮", "中潮", "中潮", "大潮", "大潮", "大潮", "大潮", "中潮", "中潮",
    "中潮", "中潮", "小潮", "小潮", "小潮", "長潮", "若潮", "中潮", "中潮",
};

/* Fixed notation, three significant digits at most, one decimal; the value
 * first taken to 18 significant digits, then rounded half up. */
static void age_text(double age, char* out) {
    char digits[24] = "";
    int nd = 0;
    int e = 0;
    if (age != 0) {
        char buffer[48];
        snprintf(buffer, sizeof buffer, "%.17Le", (long double)age);
        digits[nd++] = buffer[0];
        for (const char* c = buffer + 2; *c != 'e'; ++c) {
            digits[nd++] = *c;
        }
        e = atoi(strchr(buffer, 'e') + 1) + 1;
    }
    int n = e + 1 < 3 ? e + 1 : 3;
    if (n < 0 || nd == 0) {
        nd = 0;
        e = 0;
    } else {
        const int up = n < nd && digits[n] >= '5';
        nd = n;
        if (up) {
            int i = n - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i--] = '0';
            }
            if (i < 0) {
                digits[0] = '1';
                nd = 1;
                e += 1;
            } else {
                digits[i] += 1;
            }
        }
    }
    char* o = out;
    if (e <= 0) {
        *o++ = '0';
    } else {
        for (int i = 0; i < e; ++i) {
            *o++ = i < nd ? digits[i] : '0';
        }
    }
    *o++ = '.';
    *o++ = e >= 0 && e < nd ? digits[e] : '0';
    *o = '\0';
}

static int month_days(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[month - 1] + (month == 2 && leap);
}

int main(void) {
    fputs("date,moon_age,age_text,lunar_day,tide,phase_frame\n", stdout);
    for (int year = 1900; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= month_days(year, month); ++day) {
                const double noon = dynamical_day(julian_day(year, month, day, 12, 0, 0));
                const double age = moon_age(noon);
                const double end = dynamical_day(julian_day(year, month, day, 23, 59, 59));
                const int32_t lunar_day = (int32_t)moon_age(end) + 1;
                const int32_t frame = phase_frame(moon_longitude(noon), sun_longitude(noon));
                char text[8];
                age_text(age, text);
                printf("%04d-%02d-%02d,%.6f,%s,%d,%s,%d\n", year, month, day, age, text, lunar_day,
                       (uint32_t)lunar_day > 28 ? "大潮" : tide_names[lunar_day], frame);
            }
        }
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
