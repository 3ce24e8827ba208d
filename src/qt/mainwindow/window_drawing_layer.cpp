#include "mainwindow/window_drawing_layer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "mainwindow/twips.h"

namespace wulff {
namespace {

// The window can grow to the screen, so the drawing is kept for the whole screen, and at least
// for the main layout's client area.
QSize drawing_size(const QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QSize main_layout = twips_size(10275, 10620);
  return screen ? screen->size().expandedTo(main_layout) : main_layout;
}

}  // namespace

WindowDrawingLayer::WindowDrawingLayer(QWidget* window)
    : QWidget(window), surface_(window->devicePixelRatioF(), drawing_size(window)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(window->rect());
  surface_.set_changed_callback([this] { update(); });
}

void WindowDrawingLayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), surface_.image());
}

}  // namespace wulff
