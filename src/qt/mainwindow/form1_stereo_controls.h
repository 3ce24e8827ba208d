#pragma once

#include "qt/widgets/spinner.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStatusBar;
class QTimer;

namespace wulff {

class PictureBox;

// The window's controls as uic would declare them; the window's layout builds and parents them.
struct Form1StereoControls {
  QTimer* Timer1 = nullptr;
  QFrame* OpeningFrame1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* 印刷設定 = nullptr;
  QPushButton* ウルフネット設定 = nullptr;
  QGroupBox* ウルフネット制御 = nullptr;
  QPushButton* ウルフOK = nullptr;
  QLineEdit* 細線タイプ = nullptr;
  Spinner* VScroll11 = nullptr;
  QLineEdit* 太線タイプ = nullptr;
  Spinner* VScroll10 = nullptr;
  QLineEdit* 細線太さ = nullptr;
  Spinner* VScroll9 = nullptr;
  QLineEdit* 太線太さ = nullptr;
  Spinner* VScroll8 = nullptr;
  QLineEdit* 細線色 = nullptr;
  Spinner* VScroll7 = nullptr;
  QLineEdit* 太線色 = nullptr;
  Spinner* VScroll6 = nullptr;
  Spinner* VScroll5 = nullptr;
  QLineEdit* 細線間隔 = nullptr;
  Spinner* VScroll4 = nullptr;
  QLineEdit* 太線間隔 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* ウルフネット印刷 = nullptr;
  // The context menu of ウルフネット印刷, in its order.
  QAction* 印刷プレビュー = nullptr;
  QAction* PDF書き出し = nullptr;
  QAction* SVG書き出し = nullptr;
  QAction* PNG書き出し = nullptr;
  QAction* ネットのみ書き出し = nullptr;
  QAction* 校正ページ印刷 = nullptr;
  QAction* ステレオ投影図 = nullptr;  // opens the stereogram panel
  QAction* 印刷の校正 = nullptr;
  QPushButton* ウルフネット = nullptr;
  QGroupBox* 回転指定Frame = nullptr;
  QRadioButton* 自由回転Option = nullptr;
  QRadioButton* 方位指定Option = nullptr;
  QLabel* 自由回転 = nullptr;
  QLabel* 方位指定 = nullptr;
  QPushButton* 下回転 = nullptr;
  QPushButton* 上回転 = nullptr;
  QPushButton* 右回転 = nullptr;
  QPushButton* 左回転 = nullptr;
  QPushButton* Command2 = nullptr;
  Spinner* VScroll3 = nullptr;
  Spinner* VScroll2 = nullptr;
  Spinner* VScroll1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPlainTextEdit* Map径 = nullptr;
  QPlainTextEdit* l = nullptr;
  QPlainTextEdit* k = nullptr;
  QPlainTextEdit* h = nullptr;
  PictureBox* PictureStereo = nullptr;
  QGroupBox* プリンター設定 = nullptr;
  QLineEdit* pr_cnt_yText1 = nullptr;
  QLineEdit* pr_cnt_xText1 = nullptr;
  QLineEdit* Limit_rText1 = nullptr;
  QScrollBar* pr_cnt_yVScroll12 = nullptr;
  QScrollBar* pr_cnt_xHScroll1 = nullptr;
  QScrollBar* Limit_r_HScroll1 = nullptr;
  QPushButton* プリンターOK = nullptr;
  QPushButton* 印刷の校正ボタン = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label8 = nullptr;
  QPushButton* 印刷 = nullptr;
  QPushButton* 計算 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* 投影方位 = nullptr;
  QLabel* 投影方位l = nullptr;
  QLabel* 投影方位k = nullptr;
  QLabel* 投影方位h = nullptr;
  // Under the picture: what has just been done, said briefly.
  QStatusBar* ステータスバー = nullptr;
};

}  // namespace wulff
