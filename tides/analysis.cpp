#include "analysis.h"
#include "julian_day.h"

#include "constituents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tides {

namespace {

// The constituents an analysis may fit, most important first: the larger
// astronomical ones and the long-period ones that carry the seasonal level,
// then the sixty of Japan's official predictions (the smaller astronomical
// ones and the shallow-water overtides and compound tides that shape the
// tide in bays and estuaries), then a few more shallow-water ones.
constexpr const char* candidates[] = {
    "M2",   "S2",   "K1",   "O1",   "N2",   "K2",   "P1",     "Q1",   "SA",   "SSA",
    "M4",   "MS4",  "MN4",  "MF",   "MM",   "MSF",  "M6",     "2MS6", "2MN6", "MK3",
    "2MK3", "MO3",  "SK3",  "M3",   "S4",   "MK4",  "SN4",    "2SM2", "MU2",  "NU2",
    "2N2",  "L2",   "T2",   "LAM2", "J1",   "OO1",  "M1",     "RHO1", "2Q1",  "SIGMA1",
    "MP1",  "CHI1", "PI1",  "S1",   "PSI1", "PHI1", "THETA1", "SO1",  "OQ2",  "MNS2",
    "OP2",  "MKS2", "R2",   "MSN2", "KJ2",  "SO3",  "SK4",    "MSN6", "2MK6", "2SM6",
    "MSK6", "EPS2", "ETA2", "M8",   "3MS8", "2SK5", "S6",
};

// Constituents too close to a partner for a short record, inferred from it
// with the ratio of their equilibrium amplitudes (Cartwright and Tayler's)
// and the same phase lag.
struct Inference {
    const char* name;
    const char* partner;
    double ratio;
};
constexpr Inference inferences[] = {
    {"P1", "K1", 0.331}, {"K2", "S2", 0.272}, {"T2", "S2", 0.059},
    {"N2", "M2", 0.194}, {"Q1", "O1", 0.194},
};

// Two constituents are told apart when the record spans the time their
// phases take to drift a whole turn apart. A calendar year of hourly heights
// (8,760 hours) is some six hours short of SA's period; the criterion allows
// that much.
constexpr double rayleigh = 0.99;

// Heights go into the normal equations a block at a time: the engine works
// out each constituent's basis for a block's times at once.
constexpr std::size_t blockSize = 2048;
constexpr std::size_t candidateCount = std::size(candidates);
// The columns of the least squares over every candidate: the mean level,
// then a cosine and a sine a candidate.
constexpr std::size_t fullColumns = 1 + 2 * candidateCount;

// A constituent whose two columns, once every more important one fitted has
// taken its share, keep less than this of themselves (the smaller
// eigenvalue of what is left of their correlation matrix) cannot be told
// apart from those by the record's samples. A record without long gaps
// keeps nine tenths and more of every constituent its span admits; across
// a long gap, constituents that the gap makes look alike keep a few
// hundredths or less.
constexpr double separable = 0.1;
// Below this a fitted constituent is poorly determined: noise in the
// heights comes into it several times over.
constexpr double wellDetermined = 0.2;

// Factors the symmetric positive definite matrix a (n x n, row major) as
// L L' by Cholesky's method, L into its lower triangle; false when it is not
// positive definite.
bool factor(std::vector<double>& a, std::size_t n) {
    for (std::size_t j = 0; j < n; ++j) {
        double diagonal = a[j * n + j];
        for (std::size_t k = 0; k < j; ++k) {
            diagonal -= a[j * n + k] * a[j * n + k];
        }
        if (!(diagonal > 1e-12 * std::max(1.0, a[j * n + j]))) {
            return false;
        }
        const double root = std::sqrt(diagonal);
        a[j * n + j] = root;
        for (std::size_t i = j + 1; i < n; ++i) {
            double sum = a[i * n + j];
            for (std::size_t k = 0; k < j; ++k) {
                sum -= a[i * n + k] * a[j * n + k];
            }
            a[i * n + j] = sum / root;
        }
    }
    return true;
}

// Solves a x = b for such a matrix, x into b; false as factor().
bool solve(std::vector<double> a, std::vector<double>& b, std::size_t n) {
    if (!factor(a, n)) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        double sum = b[i];
        for (std::size_t k = 0; k < i; ++k) {
            sum -= a[i * n + k] * b[k];
        }
        b[i] = sum / a[i * n + i];
    }
    for (std::size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (std::size_t k = i + 1; k < n; ++k) {
            sum -= a[k * n + i] * b[k];
        }
        b[i] = sum / a[i * n + i];
    }
    return true;
}

// A column of the fit as a sum of the candidates' columns with weights: a
// constituent's cosine (or sine) with its inferred partners' in their ratio.
using Column = std::vector<std::pair<std::size_t, double>>;

// A constituent fitted, with the inferences folded into its columns.
struct Fitted {
    std::string name;
    std::size_t index; // among the candidates
    std::vector<const Inference*> folded;
    double determined = 1; // what its columns keep of themselves, as `separable`
};

std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

const Inference* inferenceOf(std::string_view name) {
    for (const Inference& inference : inferences) {
        if (inference.name == name) {
            return &inference;
        }
    }
    return nullptr;
}

std::size_t candidateIndex(std::string_view name) {
    for (std::size_t k = 0; k < candidateCount; ++k) {
        if (candidates[k] == name) {
            return k;
        }
    }
    return candidateCount;
}

} // namespace

struct Analyser::State {
    NodalConvention convention;
    std::vector<std::int64_t> times; // every sample's, for the spacing
    std::vector<Instant> blockTimes;
    std::vector<double> blockHeights;
    // Heights less the first one, so that the sums of squares keep their
    // digits whatever the datum.
    double reference = 0;
    std::vector<double> gram = std::vector<double>(fullColumns * fullColumns); // lower triangle
    std::vector<double> right = std::vector<double>(fullColumns);
    double squares = 0;
    std::vector<double> rows; // a block's columns, a sample's row after another

    void flush() {
        const std::size_t count = blockTimes.size();
        if (count == 0) {
            return;
        }
        rows.assign(count * fullColumns, 1.0);
        for (std::size_t k = 0; k < candidateCount; ++k) {
            // Made for each block, so that what the engine keeps for the
            // years it has met stays that of one block.
            const Predictor cosine({{candidates[k], 1.0, 0.0}}, 0.0, convention);
            const Predictor sine({{candidates[k], 1.0, 90.0}}, 0.0, convention);
            const std::vector<double> c = cosine.heightsAt(blockTimes);
            const std::vector<double> s = sine.heightsAt(blockTimes);
            for (std::size_t i = 0; i < count; ++i) {
                rows[i * fullColumns + 1 + 2 * k] = c[i];
                rows[i * fullColumns + 2 + 2 * k] = s[i];
            }
        }
        // Four samples at a time, so that each sum of the normal matrix is
        // loaded and stored once for four products.
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4) {
            const double* x0 = rows.data() + i * fullColumns;
            const double* x1 = x0 + fullColumns;
            const double* x2 = x1 + fullColumns;
            const double* x3 = x2 + fullColumns;
            const double y0 = blockHeights[i] - reference;
            const double y1 = blockHeights[i + 1] - reference;
            const double y2 = blockHeights[i + 2] - reference;
            const double y3 = blockHeights[i + 3] - reference;
            for (std::size_t p = 0; p < fullColumns; ++p) {
                const double a0 = x0[p], a1 = x1[p], a2 = x2[p], a3 = x3[p];
                double* g = gram.data() + p * fullColumns;
                for (std::size_t q = 0; q <= p; ++q) {
                    g[q] += (a0 * x0[q] + a1 * x1[q]) + (a2 * x2[q] + a3 * x3[q]);
                }
                right[p] += (a0 * y0 + a1 * y1) + (a2 * y2 + a3 * y3);
            }
            squares += (y0 * y0 + y1 * y1) + (y2 * y2 + y3 * y3);
        }
        for (; i < count; ++i) {
            const double* x = rows.data() + i * fullColumns;
            const double y = blockHeights[i] - reference;
            for (std::size_t p = 0; p < fullColumns; ++p) {
                const double xp = x[p];
                double* g = gram.data() + p * fullColumns;
                for (std::size_t q = 0; q <= p; ++q) {
                    g[q] += xp * x[q];
                }
                right[p] += xp * y;
            }
            squares += y * y;
        }
        blockTimes.clear();
        blockHeights.clear();
    }

    double gramAt(std::size_t p, std::size_t q) const {
        return p >= q ? gram[p * fullColumns + q] : gram[q * fullColumns + p];
    }
    double product(const Column& a, const Column& b) const {
        double sum = 0;
        for (const auto& [p, wp] : a) {
            for (const auto& [q, wq] : b) {
                sum += wp * wq * gramAt(p, q);
            }
        }
        return sum;
    }
    double rightOf(const Column& a) const {
        double sum = 0;
        for (const auto& [p, w] : a) {
            sum += w * right[p];
        }
        return sum;
    }
};

namespace {

// The columns of the fit: the mean level, then each constituent's cosine
// and sine with its folded partners'.
std::vector<Column> columnsOf(const std::vector<Fitted>& fitted) {
    std::vector<Column> columns{{{0, 1.0}}};
    for (const Fitted& f : fitted) {
        for (std::size_t phase = 1; phase <= 2; ++phase) {
            Column c{{phase + 2 * f.index, 1.0}};
            for (const Inference* inference : f.folded) {
                c.push_back({phase + 2 * candidateIndex(inference->name), inference->ratio});
            }
            columns.push_back(std::move(c));
        }
    }
    return columns;
}

} // namespace

Analyser::Analyser(NodalConvention convention) : state_(std::make_unique<State>()) {
    state_->convention = convention;
    state_->blockTimes.reserve(blockSize);
    state_->blockHeights.reserve(blockSize);
}

Analyser::~Analyser() = default;

std::size_t Analyser::size() const {
    return state_->times.size();
}

void Analyser::add(const Sample& sample) {
    State& s = *state_;
    if (s.times.empty()) {
        s.reference = sample.height;
    }
    s.times.push_back(sample.time.time_since_epoch().count());
    s.blockTimes.push_back(sample.time);
    s.blockHeights.push_back(sample.height);
    if (s.blockTimes.size() == blockSize) {
        s.flush();
    }
}

Analysis Analyser::finish() {
    State& s = *state_;
    s.flush();
    std::vector<std::int64_t>& times = s.times;
    if (times.size() < 2) {
        throw std::invalid_argument("the record has fewer than two heights");
    }
    const std::size_t samples = times.size();
    std::sort(times.begin(), times.end());
    const std::int64_t first = times.front();
    const std::int64_t last = times.back();
    // The steps between neighbouring times, in place of the times.
    std::adjacent_difference(times.begin(), times.end(), times.begin());
    const auto middle = times.begin() + 1 + static_cast<std::ptrdiff_t>((samples - 1) / 2);
    std::nth_element(times.begin() + 1, middle, times.end());
    const double hoursPerSecond = 1.0 / 3600.0;
    const double step = static_cast<double>(*middle) * hoursPerSecond;
    times.clear();
    times.shrink_to_fit();
    const double hours = static_cast<double>(last - first) * hoursPerSecond + step;
    if (step <= 0) {
        throw std::invalid_argument("the record repeats its times");
    }
    // Faster than half a turn a sample apart, a constituent cannot be told
    // from a slower one.
    const double nyquist = 180.0 / step;

    // The constituents the span tells apart, in order, and those folded
    // into a partner's columns.
    struct Chosen {
        std::size_t index;
        double speed;
    };
    std::vector<Chosen> chosen;
    std::vector<const Inference*> folded;
    for (std::size_t k = 0; k < candidateCount; ++k) {
        const double speed = speedOf(*constituentNamed(candidates[k]));
        const bool resolved = speed * hours >= 360.0 * rayleigh && speed < nyquist &&
                              std::all_of(chosen.begin(), chosen.end(), [&](const Chosen& c) {
                                  return std::abs(c.speed - speed) * hours >= 360.0 * rayleigh;
                              });
        if (resolved) {
            chosen.push_back({k, speed});
        } else if (const Inference* inference = inferenceOf(candidates[k])) {
            folded.push_back(inference);
        }
    }
    const auto spanHas = [&](std::string_view name) {
        return std::any_of(chosen.begin(), chosen.end(),
                           [&](const Chosen& c) { return candidates[c.index] == name; });
    };
    if (!spanHas("M2") || !spanHas("K1")) {
        throw std::invalid_argument("the record is too short or too sparse to tell M2 and K1 "
                                    "apart: give at least a day and a half of hourly heights");
    }

    // Each constituent the span admits is fitted where the samples tell it
    // from the more important ones fitted before it: what is left of its
    // columns once those have taken their share, as a fraction of them.
    std::vector<Fitted> fitted;
    const auto find = [&](std::string_view name) {
        return std::find_if(fitted.begin(), fitted.end(),
                            [&](const Fitted& f) { return f.name == name; });
    };
    std::vector<std::string> leftOut, inferredBySamples, poor;
    for (const Chosen& c : chosen) {
        fitted.push_back({candidates[c.index], c.index, {}, 1});
        for (const Inference* inference : folded) {
            if (fitted.back().name == inference->partner) {
                fitted.back().folded.push_back(inference);
            }
        }
        const std::vector<Column> columns = columnsOf(fitted);
        const std::size_t n = columns.size();
        std::vector<double> scale(n), correlation(n * n);
        for (std::size_t p = 0; p < n; ++p) {
            scale[p] = 1.0 / std::sqrt(s.product(columns[p], columns[p]));
        }
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t q = 0; q <= p; ++q) {
                correlation[p * n + q] = correlation[q * n + p] =
                    s.product(columns[p], columns[q]) * scale[p] * scale[q];
            }
        }
        // What is left of the last two columns is L's bottom rows times
        // their transpose; its smaller eigenvalue.
        double kept = 0;
        if (std::all_of(scale.begin(), scale.end(), [](double x) { return std::isfinite(x); }) &&
            factor(correlation, n)) {
            const double a = correlation[(n - 2) * n + (n - 2)];
            const double b = correlation[(n - 1) * n + (n - 2)];
            const double d = correlation[(n - 1) * n + (n - 1)];
            const double s11 = a * a, s21 = b * a, s22 = b * b + d * d;
            kept = (s11 + s22) / 2 - std::hypot((s11 - s22) / 2, s21);
        }
        if (kept >= separable) {
            fitted.back().determined = kept;
            continue;
        }
        Fitted dropped = std::move(fitted.back());
        fitted.pop_back();
        const Inference* inference = inferenceOf(dropped.name);
        if (auto partner = inference ? find(inference->partner) : fitted.end();
            partner != fitted.end()) {
            partner->folded.push_back(inference);
            inferredBySamples.push_back(dropped.name);
        } else {
            leftOut.push_back(dropped.name);
        }
        for (const Inference* extra : dropped.folded) {
            leftOut.push_back(extra->name);
        }
    }
    if (find("M2") == fitted.end() || find("K1") == fitted.end()) {
        throw std::invalid_argument("the record's times cannot tell M2 and K1 apart from the "
                                    "other constituents: give a longer record without long gaps");
    }

    const std::vector<Column> columns = columnsOf(fitted);
    const std::size_t n = columns.size();
    if (samples <= n) {
        throw std::invalid_argument("the record has too few heights for the constituents its "
                                    "length can tell apart");
    }
    std::vector<double> normal(n * n), solution(n);
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t q = 0; q <= p; ++q) {
            normal[p * n + q] = normal[q * n + p] = s.product(columns[p], columns[q]);
        }
        solution[p] = s.rightOf(columns[p]);
    }
    const std::vector<double> right = solution;
    if (!solve(normal, solution, n)) {
        throw std::invalid_argument("the record's heights cannot be analysed: their times do not "
                                    "tell the constituents apart");
    }

    Analysis result;
    result.convention = s.convention;
    result.hours = hours;
    result.samples = samples;
    result.first = Instant{std::chrono::seconds{first}};
    result.last = Instant{std::chrono::seconds{last}};
    result.meanLevel = solution[0] + s.reference;
    // The sum of the squared residuals from the normal equations:
    // y'y - 2 x'A'y + x'A'A x.
    double squares = s.squares;
    for (std::size_t p = 0; p < n; ++p) {
        double fitted = 0;
        for (std::size_t q = 0; q < n; ++q) {
            fitted += normal[p * n + q] * solution[q];
        }
        squares += solution[p] * (fitted - 2 * right[p]);
    }
    result.residualRms = std::sqrt(std::max(0.0, squares) / static_cast<double>(samples));
    std::vector<Harmonic> inferredConstants;
    for (std::size_t k = 0; k < fitted.size(); ++k) {
        const double a = solution[1 + 2 * k];
        const double b = solution[2 + 2 * k];
        const double amplitude = std::hypot(a, b);
        double phase = std::atan2(b, a) * sky::kDegreesPerRadian;
        if (phase < 0) {
            phase += 360.0;
        }
        result.constants.push_back({fitted[k].name, amplitude, phase});
        for (const Inference* inference : fitted[k].folded) {
            inferredConstants.push_back({inference->name, inference->ratio * amplitude, phase});
            result.inferred.push_back(inference->name);
        }
        if (fitted[k].determined < wellDetermined) {
            poor.push_back(fitted[k].name);
        }
    }
    result.constants.insert(result.constants.end(), inferredConstants.begin(),
                            inferredConstants.end());

    if (!leftOut.empty()) {
        result.warnings.push_back(listed(leftOut) + (leftOut.size() == 1 ? " is" : " are") +
                                  " left out: the record's times cannot tell " +
                                  (leftOut.size() == 1 ? "it" : "them") +
                                  " from the constituents fitted (its gaps make them look alike)");
    }
    if (!inferredBySamples.empty()) {
        result.warnings.push_back(
            listed(inferredBySamples) + (inferredBySamples.size() == 1 ? " is" : " are") +
            " inferred from " + (inferredBySamples.size() == 1 ? "its partner" : "their partners") +
            ": the record's times cannot tell them apart");
    }
    if (!poor.empty()) {
        result.warnings.push_back(listed(poor) + (poor.size() == 1 ? " is" : " are") +
                                  " poorly determined by the record's times: noise in the "
                                  "heights weighs on " +
                                  (poor.size() == 1 ? "it" : "them") + " several times over");
    }
    return result;
}

Analysis analyse(const std::vector<Sample>& record, NodalConvention convention) {
    Analyser analyser(convention);
    for (const Sample& s : record) {
        analyser.add(s);
    }
    return analyser.finish();
}

} // namespace tides
