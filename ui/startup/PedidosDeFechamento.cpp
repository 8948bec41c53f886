// SPDX-License-Identifier: MIT
#include "PedidosDeFechamento.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace {

// Watches raw X events for WM_DELETE_WINDOW messages and, while a modal window is open, queues a
// close on the other visible top-level window that the message names. The two atoms are looked up
// once, when the filter is built, and compared with each client message after that. The filter
// consumes nothing: it returns false on every path, so Qt still processes the event.
xcb_atom_t Atomo(xcb_connection_t* conexao, std::string_view nome)
{
    const xcb_intern_atom_cookie_t pedido =
        xcb_intern_atom(conexao, 0, static_cast<std::uint16_t>(nome.size()), nome.data());
    // Waits for the server's reply, which the caller must free; a failed lookup gives
    // XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* resposta = xcb_intern_atom_reply(conexao, pedido, nullptr);
    const xcb_atom_t atomo = resposta != nullptr ? resposta->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(resposta);
    return atomo;
}

class FiltroDeFechamento : public QAbstractNativeEventFilter {
public:
    explicit FiltroDeFechamento(xcb_connection_t* conexao)
        : protocolos_(Atomo(conexao, "WM_PROTOCOLS")), apagarJanela_(Atomo(conexao, "WM_DELETE_WINDOW"))
    {
    }

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
        // The top bit marks an event sent by another client, so it is masked off: 0xa1 becomes 33,
        // XCB_CLIENT_MESSAGE.
        if ((evento->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* pedido = static_cast<const xcb_client_message_event_t*>(mensagem);
        if (pedido->format != 32 || pedido->type != protocolos_ || pedido->data.data32[0] != apagarJanela_)
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return false; // nothing blocks it: Qt delivers the close itself
        // internalWinId, unlike winId, does not create a native window for a widget that lacks
        // one. The close is queued so that its handlers run from the event loop, not inside this
        // filter.
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela != modal && janela->isVisible() && janela->internalWinId() == pedido->window)
                QMetaObject::invokeMethod(janela, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

private:
    xcb_atom_t protocolos_;
    xcb_atom_t apagarJanela_;
};

} // namespace

// The application object must exist before this is called.
std::unique_ptr<QAbstractNativeEventFilter> EntregarPedidosDeFechamento()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr)
        return nullptr;
    auto filtro = std::make_unique<FiltroDeFechamento>(x11->connection());
    qGuiApp->installNativeEventFilter(filtro.get()); // its destructor takes it out again
    return filtro;
}
