/* SPDX-License-Identifier: GPL-3.0-or-later
 * SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
 *
 * brikka_audiostat: measures the mono 16-bit WAV files that brikka_render writes.
 *
 *   stats FILE                  peak (dBFS and raw), integrated loudness (LUFS), length
 *   seam FILE PASS              is the loop seam at sample PASS continuous? (exit 1 if not)
 *   tail FILE SECONDS           from SECONDS on, only silence or a decay? (exit 1 if not)
 *   hploss FILE                 loudness lost through a 200 Hz high-pass (LU)
 *   mix MUSIC SOUND...          each sound laid over the music where both peak with the same
 *                               sign, as the mixer adds them; counts clipped samples (exit 1)
 *   bands SOUND MUSIC...        the sound's level in each octave band (63 Hz to 8 kHz) against
 *                               the tracks' mean there and the loudest of them; in its strongest
 *                               band it must stand 3 dB over the mean (exit 1 if not)
 *
 * Loudness is ITU-R BS.1770: K-weighting, 400 ms blocks every 100 ms, gated at -70 LUFS and
 * 10 LU below the ungated level. A sound shorter than a block is measured as one block.
 *
 * Octave bands: a 4th-order Butterworth high-pass at the band's lower edge and low-pass at its
 * upper edge (the centre over and times the square root of 2). A sound's level in a band is its
 * loudest 50 ms there, which is what stands out when it plays; a track's is its mean over the
 * whole file, which is what the sound has to stand out from. A sound's strongest band is the one
 * where it stands highest over the mean of the tracks, among the bands it really sounds in: those
 * within 10 dB of its loudest band.
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifndef M_PI
#define M_PI 3.14159265358979323846
#endif

typedef struct {
    double* x; /* samples, -1..1 */
    short* raw;
    long n;
    double rate;
} Wave;

static unsigned long Le(const unsigned char* p, int bytes) {
    unsigned long v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

static int Load(const char* path, Wave* w) {
    FILE* f = fopen(path, "rb");
    if (!f) {
        fprintf(stderr, "cannot open %s\n", path);
        return -1;
    }
    unsigned char h[12];
    if (fread(h, 1, 12, f) != 12 || memcmp(h, "RIFF", 4) != 0 || memcmp(h + 8, "WAVE", 4) != 0) {
        fprintf(stderr, "%s: not a WAV file\n", path);
        fclose(f);
        return -1;
    }
    int channels = 0, bits = 0;
    w->rate = 0;
    for (;;) {
        unsigned char c[8];
        if (fread(c, 1, 8, f) != 8) break;
        unsigned long size = Le(c + 4, 4);
        if (memcmp(c, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || fread(fmt, 1, 16, f) != 16) break;
            channels = (int)Le(fmt + 2, 2);
            w->rate = (double)Le(fmt + 4, 4);
            bits = (int)Le(fmt + 14, 2);
            fseek(f, (long)(size - 16 + (size & 1)), SEEK_CUR);
        } else if (memcmp(c, "data", 4) == 0) {
            if (channels != 1 || bits != 16) {
                fprintf(stderr, "%s: %d channels of %d bits, want mono 16-bit\n", path, channels, bits);
                break;
            }
            w->n = (long)(size / 2);
            w->raw = malloc((size_t)w->n * sizeof(short) + 1);
            w->x = malloc((size_t)w->n * sizeof(double) + 1);
            unsigned char* b = malloc(size + 1);
            if (!w->raw || !w->x || !b || fread(b, 1, size, f) != size) {
                fprintf(stderr, "%s: short data\n", path);
                free(b);
                break;
            }
            for (long i = 0; i < w->n; ++i) {
                long v = (long)Le(b + 2 * i, 2);
                if (v >= 32768) v -= 65536;
                w->raw[i] = (short)v;
                w->x[i] = (double)v / 32768.0;
            }
            free(b);
            fclose(f);
            return 0;
        } else {
            fseek(f, (long)(size + (size & 1)), SEEK_CUR);
        }
    }
    fprintf(stderr, "%s: no usable data\n", path);
    fclose(f);
    return -1;
}

typedef struct {
    double b0, b1, b2, a1, a2, z1, z2;
} Biquad;

static double Run(Biquad* q, double in) {
    double out = q->b0 * in + q->z1;
    q->z1 = q->b1 * in - q->a1 * out + q->z2;
    q->z2 = q->b2 * in - q->a2 * out;
    return out;
}

/* The two K-weighting stages of BS.1770, worked out for any sample rate. */
static void KWeighting(double rate, Biquad* shelf, Biquad* hp) {
    memset(shelf, 0, sizeof *shelf);
    memset(hp, 0, sizeof *hp);
    double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
    double k = tan(M_PI * f0 / rate), vh = pow(10.0, g / 20.0);
    double vb = pow(vh, 0.4996667741545416), a0 = 1.0 + k / q + k * k;
    shelf->b0 = (vh + vb * k / q + k * k) / a0;
    shelf->b1 = 2.0 * (k * k - vh) / a0;
    shelf->b2 = (vh - vb * k / q + k * k) / a0;
    shelf->a1 = 2.0 * (k * k - 1.0) / a0;
    shelf->a2 = (1.0 - k / q + k * k) / a0;
    f0 = 38.13547087602444;
    q = 0.5003270373238773;
    k = tan(M_PI * f0 / rate);
    a0 = 1.0 + k / q + k * k;
    hp->b0 = 1.0;
    hp->b1 = -2.0;
    hp->b2 = 1.0;
    hp->a1 = 2.0 * (k * k - 1.0) / a0;
    hp->a2 = (1.0 - k / q + k * k) / a0;
}

/* A 4th-order Butterworth high-pass at `f0`, as two biquads: roughly a small speaker. */
static void HighPass(double rate, double f0, Biquad q[2]) {
    const double qs[2] = {0.5411961001461970, 1.3065629648763766};
    for (int i = 0; i < 2; ++i) {
        double w = 2.0 * M_PI * f0 / rate, alpha = sin(w) / (2.0 * qs[i]), c = cos(w);
        double a0 = 1.0 + alpha;
        memset(&q[i], 0, sizeof q[i]);
        q[i].b0 = (1.0 + c) / 2.0 / a0;
        q[i].b1 = -(1.0 + c) / a0;
        q[i].b2 = (1.0 + c) / 2.0 / a0;
        q[i].a1 = -2.0 * c / a0;
        q[i].a2 = (1.0 - alpha) / a0;
    }
}

/* The same at `f0` as a low-pass. */
static void LowPass(double rate, double f0, Biquad q[2]) {
    const double qs[2] = {0.5411961001461970, 1.3065629648763766};
    for (int i = 0; i < 2; ++i) {
        double w = 2.0 * M_PI * f0 / rate, alpha = sin(w) / (2.0 * qs[i]), c = cos(w);
        double a0 = 1.0 + alpha;
        memset(&q[i], 0, sizeof q[i]);
        q[i].b0 = (1.0 - c) / 2.0 / a0;
        q[i].b1 = (1.0 - c) / a0;
        q[i].b2 = (1.0 - c) / 2.0 / a0;
        q[i].a1 = -2.0 * c / a0;
        q[i].a2 = (1.0 - alpha) / a0;
    }
}

/* K-weighted squares of x[from..to). */
static double* Weighted(const Wave* w, long from, long to) {
    Biquad shelf, hp;
    KWeighting(w->rate, &shelf, &hp);
    double* y = malloc((size_t)(to - from) * sizeof(double) + 1);
    for (long i = from; i < to; ++i) {
        double v = Run(&hp, Run(&shelf, w->x[i]));
        y[i - from] = v * v;
    }
    return y;
}

static double Lufs(double mean_square) { return mean_square > 0 ? -0.691 + 10.0 * log10(mean_square) : -200.0; }

/* Gated integrated loudness of the squares y[0..n). */
static double Integrated(const double* y, long n, double rate) {
    long block = (long)(0.4 * rate), step = (long)(0.1 * rate);
    if (n < block) {
        double s = 0;
        for (long i = 0; i < n; ++i) s += y[i];
        return Lufs(n > 0 ? s / (double)n : 0);
    }
    long count = (n - block) / step + 1;
    double* z = malloc((size_t)count * sizeof(double) + 1);
    for (long b = 0; b < count; ++b) {
        double s = 0;
        for (long i = 0; i < block; ++i) s += y[b * step + i];
        z[b] = s / (double)block;
    }
    double sum = 0;
    long used = 0;
    for (long b = 0; b < count; ++b)
        if (Lufs(z[b]) > -70.0) sum += z[b], ++used;
    double gate = (used ? Lufs(sum / (double)used) : -70.0) - 10.0;
    sum = 0;
    used = 0;
    for (long b = 0; b < count; ++b)
        if (Lufs(z[b]) > -70.0 && Lufs(z[b]) > gate) sum += z[b], ++used;
    free(z);
    return used ? Lufs(sum / (double)used) : -200.0;
}

/* Ungated loudness of [from, to) (a short-term or momentary window). */
static double Window(const double* y, long from, long to) {
    double s = 0;
    for (long i = from; i < to; ++i) s += y[i];
    return Lufs(to > from ? s / (double)(to - from) : 0);
}

static double PeakOf(const Wave* w, long* where) {
    double p = 0;
    for (long i = 0; i < w->n; ++i) {
        if (fabs(w->x[i]) > p) {
            p = fabs(w->x[i]);
            if (where) *where = i;
        }
    }
    return p;
}

static double Db(double v) { return v > 0 ? 20.0 * log10(v) : -200.0; }

static int Stats(const Wave* w) {
    double* y = Weighted(w, 0, w->n);
    double peak = PeakOf(w, NULL);
    printf("length_s %.3f peak_dbfs %.2f peak_raw %d lufs %.2f\n", (double)w->n / w->rate, Db(peak),
           (int)lround(peak * 32768.0), Integrated(y, w->n, w->rate));
    free(y);
    return 0;
}

/* Largest step between neighbouring samples in [from, to). */
static double MaxStep(const Wave* w, long from, long to) {
    double m = 0;
    if (from < 1) from = 1;
    if (to > w->n) to = w->n;
    for (long i = from; i < to; ++i) {
        double d = fabs(w->x[i] - w->x[i - 1]);
        if (d > m) m = d;
    }
    return m;
}

static double RmsDb(const Wave* w, long from, long to) {
    double s = 0;
    for (long i = from; i < to; ++i) s += w->x[i] * w->x[i];
    return to > from ? 10.0 * log10(s / (double)(to - from) + 1e-20) : -200.0;
}

static int CompareDoubles(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

/* The seam is where a looping play starts the song again. Continuous means: the short-term
 * loudness (3 s) just before and just after it is within 3 LU of the whole pass; no sample step
 * around it is larger than the largest one anywhere in the song; and no 50 ms there is more than
 * 3 dB quieter than the quietest tenth of the song's own 50 ms windows (no gap at the seam). */
static int Seam(const Wave* w, long pass) {
    long s3 = (long)(3.0 * w->rate), margin = (long)(1.0 * w->rate);
    if (pass < 2 * s3 || pass + s3 > w->n) {
        fprintf(stderr, "seam at %ld needs 6 s before it and 3 s after it (file has %ld)\n", pass, w->n);
        return 1;
    }
    double* y = Weighted(w, 0, w->n);
    double body = Integrated(y, pass, w->rate);
    double before = Window(y, pass - s3, pass), after = Window(y, pass, pass + s3);
    double body_step = MaxStep(w, margin, pass - margin);
    long edge = 1024; /* two mixer chunks each side: the seam falls on a chunk boundary */
    double seam_step = MaxStep(w, pass - edge, pass + edge);
    long win = (long)(0.05 * w->rate), count = pass / win;
    double* lv = malloc((size_t)count * sizeof(double) + 1);
    for (long i = 0; i < count; ++i) lv[i] = RmsDb(w, i * win, (i + 1) * win);
    qsort(lv, (size_t)count, sizeof(double), CompareDoubles);
    double quiet = lv[count / 10];
    free(lv);
    double seam_min = 1e9;
    for (long at = pass - (long)(0.25 * w->rate); at + win <= pass + (long)(0.25 * w->rate); at += win / 5) {
        double v = RmsDb(w, at, at + win);
        if (v < seam_min) seam_min = v;
    }
    int ok =
        fabs(before - body) <= 3.0 && fabs(after - body) <= 3.0 && seam_step <= body_step && seam_min >= quiet - 3.0;
    printf(
        "%s body_lufs %.2f before %.2f after %.2f step %.4f body_step %.4f "
        "min50ms_db %.1f quiet10_db %.1f\n",
        ok ? "ok" : "FAIL", body, before, after, seam_step, body_step, seam_min, quiet);
    free(y);
    return ok ? 0 : 1;
}

/* From `at` on the audio may only be silence or a decay: no 100 ms window more than 1 dB louder
 * than the quietest one since the last 100 ms before `at`, unless it is below -60 dBFS. */
static int Tail(const Wave* w, double seconds) {
    long at = (long)(seconds * w->rate), win = (long)(0.1 * w->rate);
    if (at >= w->n) {
        printf("ok silent: the track ended at %.2f s\n", (double)w->n / w->rate);
        return 0;
    }
    double ceiling = at >= win ? RmsDb(w, at - win, at) : -200.0, before = ceiling;
    double worst = -200.0;
    int ok = 1;
    for (long i = at; i + win <= w->n; i += win) {
        double v = RmsDb(w, i, i + win);
        if (v > worst) worst = v;
        if (v > -60.0 && v > ceiling + 1.0) ok = 0;
        if (v < ceiling) ceiling = v;
    }
    printf("%s level_before_db %.1f loudest_after_db %.1f\n", ok ? "ok" : "FAIL", before, worst);
    return ok ? 0 : 1;
}

static int HpLoss(const Wave* w) {
    Biquad q[2];
    HighPass(w->rate, 200.0, q);
    Wave f = *w;
    f.x = malloc((size_t)w->n * sizeof(double) + 1);
    for (long i = 0; i < w->n; ++i) f.x[i] = Run(&q[1], Run(&q[0], w->x[i]));
    double* a = Weighted(w, 0, w->n);
    double* b = Weighted(&f, 0, f.n);
    double full = Integrated(a, w->n, w->rate), high = Integrated(b, f.n, f.rate);
    printf("lufs %.2f highpassed %.2f loss_lu %.2f\n", full, high, full - high);
    free(a);
    free(b);
    free(f.x);
    return 0;
}

static int Mix(const Wave* music, const Wave* sound) {
    long mp = 0, sp = 0;
    PeakOf(music, &mp);
    PeakOf(sound, &sp);
    /* Same sign at both peaks: flip the sound if need be (the mixer may meet either). */
    int flip = (music->raw[mp] < 0) != (sound->raw[sp] < 0);
    long clipped = 0, worst = 0;
    for (long i = 0; i < sound->n; ++i) {
        long at = mp - sp + i;
        if (at < 0 || at >= music->n) continue;
        long v = (long)music->raw[at] + (flip ? -(long)sound->raw[i] : (long)sound->raw[i]);
        if (labs(v) > worst) worst = labs(v);
        if (v > 32767 || v < -32768 || v == 32767 || v == -32768) ++clipped;
    }
    printf("%s worst_sum %ld of 32767 (%.2f dBFS) clipped %ld\n", clipped ? "FAIL" : "ok", worst,
           Db((double)worst / 32768.0), clipped);
    return clipped ? 1 : 0;
}

enum { BandCount = 8 };
static const double BandCentres[BandCount] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

/* The squares of `w` through octave band `band`. */
static double* BandSquares(const Wave* w, int band) {
    Biquad hp[2], lp[2];
    double low = BandCentres[band] / sqrt(2.0), high = BandCentres[band] * sqrt(2.0);
    HighPass(w->rate, low, hp);
    if (high > 0.45 * w->rate) high = 0.45 * w->rate;
    LowPass(w->rate, high, lp);
    double* y = malloc((size_t)w->n * sizeof(double) + 1);
    for (long i = 0; i < w->n; ++i) {
        double v = Run(&lp[1], Run(&lp[0], Run(&hp[1], Run(&hp[0], w->x[i]))));
        y[i] = v * v;
    }
    return y;
}

static double LoudestWindowDb(const double* y, long n, long win) {
    if (n < win) win = n;
    double s = 0, best = 0;
    for (long i = 0; i < n; ++i) {
        s += y[i];
        if (i >= win) s -= y[i - win];
        if (i >= win - 1 && s > best) best = s;
    }
    return 10.0 * log10(best / (double)win + 1e-20);
}

static double MeanDb(const double* y, long n) {
    double s = 0;
    for (long i = 0; i < n; ++i) s += y[i];
    return 10.0 * log10(s / (double)(n > 0 ? n : 1) + 1e-20);
}

/* The sound against the loudest track in every band. */
static int Bands(const Wave* sound, char** tracks, int count) {
    double music[BandCount], level[BandCount], mean[BandCount];
    const char* loudest[BandCount];
    for (int b = 0; b < BandCount; ++b) {
        double* y = BandSquares(sound, b);
        level[b] = LoudestWindowDb(y, sound->n, (long)(0.05 * sound->rate));
        free(y);
        music[b] = -200.0;
        mean[b] = 0.0;
        loudest[b] = "";
    }
    for (int t = 0; t < count; ++t) {
        Wave m = {0};
        if (Load(tracks[t], &m) != 0) return 2;
        for (int b = 0; b < BandCount; ++b) {
            double* y = BandSquares(&m, b);
            double v = MeanDb(y, m.n);
            free(y);
            mean[b] += pow(10.0, v / 10.0) / count;
            if (v > music[b]) music[b] = v, loudest[b] = tracks[t];
        }
        free(m.x);
        free(m.raw);
    }
    int loudestBand = 0, strongest = -1;
    for (int b = 0; b < BandCount; ++b) {
        mean[b] = 10.0 * log10(mean[b] + 1e-20);
        printf("band %5.0f Hz sound %6.1f dB over the mean %5.1f dB over the loudest %5.1f dB (%s)\n", BandCentres[b],
               level[b], level[b] - mean[b], level[b] - music[b], loudest[b]);
        if (level[b] > level[loudestBand]) loudestBand = b;
    }
    for (int b = 0; b < BandCount; ++b)
        if (level[b] >= level[loudestBand] - 10.0 &&
            (strongest < 0 || level[b] - mean[b] > level[strongest] - mean[strongest]))
            strongest = b;
    const double margin = level[strongest] - mean[strongest];
    const int ok = margin >= 3.0;
    printf("%s strongest %.0f Hz over the mean %.1f dB over the loudest %.1f dB below 200 Hz %.1f dB\n",
           ok ? "ok" : "FAIL", BandCentres[strongest], margin, level[strongest] - music[strongest],
           10.0 * log10(pow(10.0, level[0] / 10.0) + pow(10.0, level[1] / 10.0)));
    return ok ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: brikka_audiostat stats|seam|tail|hploss|mix|bands FILE [ARG]\n");
        return 2;
    }
    Wave a = {0}, b = {0};
    if (Load(argv[2], &a) != 0) return 2;
    const char* cmd = argv[1];
    if (strcmp(cmd, "stats") == 0) return Stats(&a);
    if (strcmp(cmd, "hploss") == 0) return HpLoss(&a);
    if (argc < 4) {
        fprintf(stderr, "%s needs one more argument\n", cmd);
        return 2;
    }
    if (strcmp(cmd, "seam") == 0) return Seam(&a, atol(argv[3]));
    if (strcmp(cmd, "tail") == 0) return Tail(&a, atof(argv[3]));
    if (strcmp(cmd, "bands") == 0) return Bands(&a, argv + 3, argc - 3);
    if (strcmp(cmd, "mix") == 0) {
        int status = 0;
        for (int i = 3; i < argc; ++i) {
            if (Load(argv[i], &b) != 0) return 2;
            printf("%s: ", argv[i]);
            status |= Mix(&a, &b);
            free(b.x);
            free(b.raw);
        }
        return status;
    }
    fprintf(stderr, "unknown command %s\n", cmd);
    return 2;
}
