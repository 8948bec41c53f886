// SPDX-License-Identifier: MIT
#include "SondaDeTela.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

std::string Variavel(const char* nome)
{
    const char* valor = std::getenv(nome);
    return valor != nullptr ? valor : "";
}

// The value of a Qt option given as "-name value" (or, as Qt also takes it, "--name value") on
// the command line, or empty.
std::string Opcao(int argc, const char* const* argv, std::string_view nome)
{
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argumento(argv[i]);
        if (argumento.substr(0, 2) == "--")
            argumento.remove_prefix(1);
        if (argumento == nome)
            return argv[i + 1];
    }
    return "";
}

// The platforms Qt will try, in order, as Qt chooses them: -platform, then QT_QPA_PLATFORM
// (a list separated by ';'), then the session's type, then X11.
std::vector<std::string> Plataformas(int argc, const char* const* argv)
{
    std::string lista = Opcao(argc, argv, "-platform");
    if (lista.empty())
        lista = Variavel("QT_QPA_PLATFORM");
    if (lista.empty())
        lista = Variavel("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    std::vector<std::string> nomes;
    for (const QString& item : QString::fromStdString(lista).split(';', Qt::SkipEmptyParts))
        nomes.push_back(item.trimmed().toStdString()); // with its options (linuxfb:fb=/dev/fb1)
    return nomes;
}

// The names under which Qt's platform plugins on this machine answer.
QStringList PluginsDePlataforma()
{
    QStringList pastas;
    if (const std::string caminho = Variavel("QT_QPA_PLATFORM_PLUGIN_PATH"); !caminho.empty())
        pastas << QString::fromStdString(caminho);
    for (const QString& pasta : QString::fromStdString(Variavel("QT_PLUGIN_PATH")).split(':', Qt::SkipEmptyParts))
        pastas << pasta + "/platforms";
    pastas << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    QSet<QString> nomes;
    for (const QString& pasta : pastas)
        for (const QString& arquivo : QDir(pasta).entryList(QDir::Files)) {
            const QJsonObject dados = QPluginLoader(pasta + "/" + arquivo).metaData().value("MetaData").toObject();
            for (const QJsonValue chave : dados.value("Keys").toArray())
                nomes.insert(chave.toString().toLower());
        }
    QStringList lista(nomes.begin(), nomes.end());
    lista.sort();
    return lista;
}

// Whether something accepts connections on the local socket at this path; errno says why not.
bool SoqueteAtende(const std::string& caminho)
{
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    if (caminho.size() >= sizeof(endereco.sun_path)) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(endereco.sun_path, caminho.c_str(), caminho.size() + 1);
    const int soquete = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (soquete < 0)
        return false;
    const bool atende = connect(soquete, reinterpret_cast<const sockaddr*>(&endereco), sizeof(endereco)) == 0;
    const int erro = errno;
    close(soquete);
    errno = erro;
    return atende;
}

// Connects to the X display and hangs up again; returns libxcb's error code (0 when connected).
// A server that turns the client away gives a reason, which libxcb writes to standard error:
// it is caught here, to become part of the program's one message.
int ConectarAoX(const std::string& tela, std::string& motivo, int& telaPedida)
{
    int tubo[2];
    const int erroPadrao = dup(STDERR_FILENO);
    const bool desviado = erroPadrao >= 0 && pipe2(tubo, O_CLOEXEC | O_NONBLOCK) == 0;
    if (desviado)
        dup2(tubo[1], STDERR_FILENO);
    xcb_connection_t* conexao = xcb_connect(tela.c_str(), &telaPedida);
    const int erro = xcb_connection_has_error(conexao);
    xcb_disconnect(conexao);
    if (desviado) {
        dup2(erroPadrao, STDERR_FILENO);
        close(tubo[1]);
        char bloco[512];
        ssize_t lidos = 0;
        while ((lidos = read(tubo[0], bloco, sizeof bloco)) > 0)
            motivo.append(bloco, static_cast<std::size_t>(lidos));
        close(tubo[0]);
        while (!motivo.empty() && std::isspace(static_cast<unsigned char>(motivo.back())))
            motivo.pop_back();
    }
    if (erroPadrao >= 0)
        close(erroPadrao);
    return erro;
}

std::optional<std::string> ProblemaDoX(int argc, const char* const* argv)
{
    std::string tela = Opcao(argc, argv, "-display");
    if (tela.empty())
        tela = Variavel("DISPLAY");
    if (tela.empty()) {
        // One line, as every other start-up problem gets, with what to do about it.
        std::string problema = "found no display to show its windows on (DISPLAY is not set): start it from a "
                               "graphical session, or under a virtual display with 'xvfb-run -a " +
                               std::string(argv[0]) + "'";
        if (!Variavel("WAYLAND_DISPLAY").empty())
            problema += ", or on the Wayland compositor that WAYLAND_DISPLAY names with '" + std::string(argv[0]) +
                        " -platform wayland'";
        return problema + ".";
    }
    std::string motivo;
    int telaPedida = 0;
    const int erro = ConectarAoX(tela, motivo, telaPedida);
    if (erro == 0)
        return std::nullopt;
    if (erro == XCB_CONN_CLOSED_INVALID_SCREEN)
        return "the X display " + tela + " has no screen " + std::to_string(telaPedida) +
               " (DISPLAY's number after the dot; most servers have only screen 0).";
    if (erro == XCB_CONN_CLOSED_PARSE_ERR)
        return "'" + tela + "' is not an X display name (DISPLAY should look like :0).";
    // A local display whose socket answers has a server that turned this client away.
    std::string numero = tela.substr(tela.rfind(':') + 1);
    numero = numero.substr(0, numero.find('.'));
    const bool local = tela.front() == ':' || tela.rfind("unix:", 0) == 0;
    if (local && SoqueteAtende("/tmp/.X11-unix/X" + numero))
        return "the X server at " + tela + " refused the connection" + (motivo.empty() ? "" : " (\"" + motivo + "\")") +
               ": this user has not its authority cookie (see XAUTHORITY and xauth), or is not allowed in (see xhost).";
    return "cannot open the X display " + tela + ": no X server answers there.";
}

std::optional<std::string> ProblemaDoWayland()
{
    std::string soquete = Variavel("WAYLAND_DISPLAY");
    if (soquete.empty())
        soquete = "wayland-0";
    if (soquete.front() != '/') {
        const std::string pasta = Variavel("XDG_RUNTIME_DIR");
        if (pasta.empty())
            return "cannot find the Wayland compositor: XDG_RUNTIME_DIR, the folder of its socket, is not set.";
        soquete = pasta + "/" + soquete;
    }
    if (SoqueteAtende(soquete))
        return std::nullopt;
    return "cannot connect to the Wayland compositor at " + soquete + ": " + std::strerror(errno) + ".";
}

// Qt's framebuffer platform draws on a framebuffer device (/dev/fb0, or the one its fb= option
// names); without one it aborts.
std::optional<std::string> ProblemaDoFramebuffer(const std::string& plataforma)
{
    std::string dispositivo = "/dev/fb0";
    const std::size_t opcao = plataforma.find(":fb=");
    if (opcao != std::string::npos)
        dispositivo = plataforma.substr(opcao + 4, plataforma.find(':', opcao + 4) - (opcao + 4));
    const int descritor = open(dispositivo.c_str(), O_RDWR | O_CLOEXEC);
    if (descritor >= 0) {
        close(descritor);
        return std::nullopt;
    }
    return "cannot open the framebuffer " + dispositivo + " for Qt's linuxfb platform: " + std::strerror(errno) + ".";
}

// Qt's eglfs platform draws through the kernel's display driver, a DRM device (/dev/dri/card0 and
// the like), unless another integration is asked for; with no such device Qt stops with a line
// of its own ("Could not find DRM device!") before the program could say what happened.
std::optional<std::string> ProblemaDoEglfs()
{
    const std::string integracao = Variavel("QT_QPA_EGLFS_INTEGRATION");
    if (!integracao.empty() && integracao.rfind("eglfs_kms", 0) != 0)
        return std::nullopt; // another integration checks its own device
    if (!QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("card*")}, QDir::System).isEmpty())
        return std::nullopt;
    return "Qt's eglfs platform finds no DRM device (/dev/dri/card*) to draw on; start it on X11 (-platform xcb) "
           "or Wayland (-platform wayland).";
}

} // namespace

std::optional<std::string> ProblemaDeTela(int argc, const char* const* argv)
{
    const std::vector<std::string> plataformas = Plataformas(argc, argv);
    const QStringList disponiveis = PluginsDePlataforma();
    std::string problemas;
    for (const std::string& plataforma : plataformas) {
        std::optional<std::string> problema;
        const std::string nome = QString::fromStdString(plataforma).section(':', 0, 0).toLower().toStdString();
        if (!disponiveis.contains(QString::fromStdString(nome)))
            problema = "Qt has no platform plugin named '" + nome +
                       "' on this machine; it has: " + disponiveis.join(", ").toStdString() + ".";
        else if (nome == "xcb")
            problema = ProblemaDoX(argc, argv);
        else if (nome.rfind("wayland", 0) == 0)
            problema = ProblemaDoWayland();
        else if (nome == "linuxfb")
            problema = ProblemaDoFramebuffer(plataforma);
        else if (nome == "eglfs")
            problema = ProblemaDoEglfs();
        else if (nome == "vkkhrdisplay")
            // It shows nothing and never ends where no Vulkan display is free, as on any desktop.
            problema = std::string("Qt's vkkhrdisplay platform draws straight on a Vulkan display, which the windows "
                                   "of casas do not use; start it on X11 (-platform xcb) or Wayland (-platform "
                                   "wayland).");
        if (!problema)
            return std::nullopt; // Qt takes the first platform of its list that starts
        problemas += (problemas.empty() ? "" : "\n") + *problema;
    }
    if (plataformas.empty())
        problemas = "QT_QPA_PLATFORM names no platform.";
    return std::string(argv[0]) + ": " + problemas + "\n";
}
