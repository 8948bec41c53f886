// SPDX-License-Identifier: MIT
#include "TStringGridText.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRect>
#include <QStaticText>

namespace {
// Texts shaped in one font; a grid in another font starts the store again. Bounded, so that a
// grid whose texts never repeat holds no more than this many.
struct TShapedText {
    QStaticText line;
    qreal width = 0; // as laid out: the advance of its glyphs, trailing spaces left out
};
struct TShapedTexts {
    QFont font;
    qreal height = 0; // of a line: the font's ascent and descent
    QHash<QString, TShapedText> texts;
};
constexpr qsizetype kMaxShapedTexts = 4096;

// Text without line or paragraph breaks or tabs, which a rectangle's layout treats its own way.
bool OneLine(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

// Fonts and shaped texts must not outlive the application's fonts: the store goes with the
// application object, not at the program's exit.
TShapedTexts* shapedTexts = nullptr;

void ForgetShapedTexts()
{
    delete shapedTexts;
    shapedTexts = nullptr;
}

TShapedTexts& ShapedIn(const QFont& font)
{
    if (shapedTexts == nullptr) {
        shapedTexts = new TShapedTexts;
        qAddPostRoutine(ForgetShapedTexts);
    }
    TShapedTexts& store = *shapedTexts;
    if (store.texts.isEmpty() || !(store.font == font)) {
        store.texts.clear();
        store.font = font;
        const QFontMetricsF metrics(font);
        store.height = metrics.ascent() + metrics.descent();
    }
    return store;
}
} // namespace

bool DrawGridText(QPainter* painter, const QRect& rect, const QString& text)
{
    if (painter->layoutDirection() != Qt::LeftToRight || !OneLine(text))
        return false;
    TShapedTexts& store = ShapedIn(painter->font());
    if (store.texts.size() >= kMaxShapedTexts)
        store.texts.clear();
    auto shaped = store.texts.find(text);
    if (shaped == store.texts.end()) {
        TShapedText added{QStaticText(text), 0};
        added.line.setTextFormat(Qt::PlainText);
        added.line.prepare(QTransform(), store.font);
        added.width = added.line.size().width();
        shaped = store.texts.insert(text, added);
    }
    // The top of a line centred as Qt centres one in a rectangle: its ascent and descent
    // together, not the font's leading, take the rectangle's middle. A line that does not fit is
    // cut at the rectangle's edges, as Qt cuts it; one that fits is not, and a glyph may reach
    // a pixel beyond.
    const QPointF top(rect.left(), rect.top() + (rect.height() - store.height) / 2);
    if (shaped->width <= rect.width() && store.height <= rect.height()) {
        painter->drawStaticText(top, shaped->line);
        return true;
    }
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->drawStaticText(top, shaped->line);
    painter->restore();
    return true;
}
