// Times a start as a person sees it: from the fork to the first drawing
// into a top-level window whose title begins with the given text, on the X display in
// $DISPLAY (the DAMAGE extension reports it). The program is then asked to
// end (SIGTERM) and waited for, so the next run finds it gone.
//   dervana-pencere-saati [--baslik BAŞLIK] [--bekle SN] [--bellek SN] -- PROGRAM [ARG ...]
// Prints the milliseconds; exits 1 when no such window drew in time. With
// --bellek, it lets the program run SN seconds more and prints, after the
// milliseconds, the most memory it held (VmHWM, in KB) by then.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int YoksayHata(Display *, XErrorEvent *)
{
    return 0;   // a window gone before we asked about it
}

// The window's own title, or the one of the client inside a frame.
std::string Baslik(Display *d, Window w)
{
    std::string sonuc;
    Atom ad = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom tur = 0;
    int bicim = 0;
    unsigned long n = 0, kalan = 0;
    unsigned char *veri = nullptr;
    if (XGetWindowProperty(d, w, ad, 0, 1024, False, utf8, &tur, &bicim, &n, &kalan, &veri) == Success && veri) {
        sonuc.assign(reinterpret_cast<char *>(veri), n);
        XFree(veri);
    }
    if (sonuc.empty()) {
        char *eski = nullptr;
        if (XFetchName(d, w, &eski) && eski) {
            sonuc = eski;
            XFree(eski);
        }
    }
    return sonuc;
}

} // namespace

int main(int argc, char **argv)
{
    std::string istenen;
    int bekle = 120;
    double bellekBekle = -1;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--baslik") && i + 1 < argc)
            istenen = argv[++i];
        else if (!std::strcmp(argv[i], "--bekle") && i + 1 < argc)
            bekle = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--bellek") && i + 1 < argc)
            bellekBekle = std::atof(argv[++i]);
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "kullanım: dervana-pencere-saati [--baslik BAŞLIK] [--bekle SN] -- PROGRAM [ARG ...]\n");
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    int olayTabani = 0, hataTabani = 0;
    if (!d || !XDamageQueryExtension(d, &olayTabani, &hataTabani)) {
        std::fprintf(stderr, "X ekranı ya da DAMAGE eklentisi yok\n");
        return 2;
    }
    XSetErrorHandler(YoksayHata);
    // Every new top-level window is told to us before the program can draw.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const auto basla = std::chrono::steady_clock::now();
    const pid_t cocuk = fork();
    if (cocuk == 0) {
        execvp(argv[i + 1], argv + i + 1);
        _exit(127);
    }
    double sure = -1;
    while (sure < 0) {
        const double gecen = std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
        if (gecen > bekle || waitpid(cocuk, nullptr, WNOHANG) == cocuk)
            break;
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        XEvent o;
        XNextEvent(d, &o);
        if (o.type == CreateNotify) {
            XDamageCreate(d, o.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (o.type == olayTabani + XDamageNotify) {
            const auto &z = reinterpret_cast<const XDamageNotifyEvent &>(o);
            const auto an = std::chrono::steady_clock::now();
            if (Baslik(d, z.drawable).rfind(istenen, 0) == 0 && (!istenen.empty() || !Baslik(d, z.drawable).empty()))
                sure = std::chrono::duration<double, std::milli>(an - basla).count();
            else
                XDamageSubtract(d, z.damage, None, None);
        }
    }
    long enCok = -1;
    if (sure >= 0 && bellekBekle >= 0) {
        usleep(useconds_t(bellekBekle * 1e6));
        if (FILE *durum = std::fopen(("/proc/" + std::to_string(cocuk) + "/status").c_str(), "r")) {
            char satir[256];
            while (std::fgets(satir, sizeof satir, durum))
                if (std::sscanf(satir, "VmHWM: %ld", &enCok) == 1)
                    break;
            std::fclose(durum);
        }
    }
    kill(cocuk, SIGTERM);
    waitpid(cocuk, nullptr, 0);
    XCloseDisplay(d);
    if (sure < 0)
        return 1;
    if (bellekBekle >= 0)
        std::printf("%.1f %ld\n", sure, enCok);
    else
        std::printf("%.1f\n", sure);
    return 0;
}
