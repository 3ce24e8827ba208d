#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;

namespace wulff {

// What a net-only export adds to the net: for now, whether the legend goes under it.
class NetOnlyDialog : public QDialog {
 public:
  explicit NetOnlyDialog(QWidget* parent);

  QCheckBox* legend_box = nullptr;
  QDialogButtonBox* buttons = nullptr;
};

}  // namespace wulff
