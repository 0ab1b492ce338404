/* Start-up probe for bench/run-startup.sh, on an X server with a window
 * manager.
 *
 *   startup_probe grab X Y W H FILE              writes the screen area to FILE
 *   startup_probe time X Y W H FILE -- PROGRAM [ARGS]
 *
 * "time" starts PROGRAM and polls the screen area until it shows exactly
 * what FILE holds (the program's finished first paint). It then waits half a
 * second, reads the program's peak resident set (VmHWM), ends the program and
 * prints "<milliseconds from exec to paint> <peak RSS in KiB>". */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void sleep_ms(long ms) {
    const struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

/* The area's pixels, 32 bits each, row by row. */
static unsigned char* grab(Display* display, int x, int y, int w, int h, size_t* size) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, (unsigned)w, (unsigned)h,
                              AllPlanes, ZPixmap);
    if (image == NULL) {
        return NULL;
    }
    *size = (size_t)w * (size_t)h * 4;
    unsigned char* pixels = malloc(*size);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const unsigned long p = XGetPixel(image, col, row);
            memcpy(pixels + ((size_t)row * (size_t)w + (size_t)col) * 4, &p, 4);
        }
    }
    XDestroyImage(image);
    return pixels;
}

static long peak_rss_kib(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    long kib = -1;
    char line[256];
    while (status != NULL && fgets(line, sizeof line, status) != NULL) {
        if (strncmp(line, "VmHWM:", 6) == 0) {
            kib = strtol(line + 6, NULL, 10);
        }
    }
    if (status != NULL) {
        fclose(status);
    }
    return kib;
}

int main(int argc, char** argv) {
    if (argc < 7) {
        fprintf(stderr, "usage: startup_probe grab|time X Y W H FILE [-- PROGRAM ARGS]\n");
        return 2;
    }
    const int x = atoi(argv[2]), y = atoi(argv[3]), w = atoi(argv[4]), h = atoi(argv[5]);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    size_t size = 0;
    if (strcmp(argv[1], "grab") == 0) {
        unsigned char* pixels = grab(display, x, y, w, h, &size);
        FILE* out = fopen(argv[6], "wb");
        if (pixels == NULL || out == NULL || fwrite(pixels, 1, size, out) != size) {
            return 1;
        }
        return fclose(out) == 0 ? 0 : 1;
    }
    if (argc < 9 || strcmp(argv[7], "--") != 0) {
        return 2;
    }
    unsigned char* expected = malloc((size_t)w * (size_t)h * 4);
    FILE* in = fopen(argv[6], "rb");
    if (in == NULL ||
        fread(expected, 1, (size_t)w * (size_t)h * 4, in) != (size_t)w * (size_t)h * 4) {
        fprintf(stderr, "startup_probe: cannot read %s\n", argv[6]);
        return 1;
    }
    fclose(in);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[8], argv + 8);
        _exit(127);
    }
    double painted = -1;
    while (now_ms() - start < 20000) {
        unsigned char* pixels = grab(display, x, y, w, h, &size);
        const int same = pixels != NULL && memcmp(pixels, expected, size) == 0;
        free(pixels);
        if (same) {
            painted = now_ms() - start;
            break;
        }
        sleep_ms(1);
    }
    sleep_ms(500);
    const long rss = peak_rss_kib(pid);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    if (painted < 0) {
        fprintf(stderr, "startup_probe: %s never showed its first paint\n", argv[8]);
        return 1;
    }
    printf("%.1f %ld\n", painted, rss);
    return 0;
}
