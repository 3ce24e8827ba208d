<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws a Wulff net on the screen and prints it at an exact diameter.</source>
        <translation>ウルフネットを画面に描き、正確な直径で印刷します。</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>余計な引数があります: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid UTF-8</source>
        <translation>&apos;%1&apos; は正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>no display found — set DISPLAY or run under a desktop session</source>
        <translation>ディスプレイが見つかりません — DISPLAY を設定するか、デスクトップのセッションで起動してください</translation>
    </message>
    <message>
        <source>Try &apos;wulffnet --help&apos; for more information.</source>
        <translation>詳しくは &apos;wulffnet --help&apos; を見てください。</translation>
    </message>
    <message>
        <source>Keep prset.dat and prcal.dat in the per-user data folder, as the desktop menu entry does, instead of the current folder.</source>
        <translation>prset.dat と prcal.dat を現在のフォルダーではなく、デスクトップのメニュー項目と同じくユーザーごとのデータフォルダーに置きます。</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>the heading</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>the picture at the top left</source>
        <translation>ページ左上の絵</translation>
    </message>
    <message>
        <source>the net overlaps %1 by %2 mm</source>
        <translation>ネットが%1と %2 mm 重なります</translation>
    </message>
    <message>
        <source>the net runs %1 mm off the printable area at the %2</source>
        <translation>ネットが用紙の印刷できる範囲から%2に %1 mm はみ出します</translation>
    </message>
    <message>
        <source>this printer shrinks pages to %1 %, so a %2 cm net does not fit the paper</source>
        <translation>このプリンターはページを %1 % に縮めるため、直径 %2 cm のネットは用紙に入りません</translation>
    </message>
    <message>
        <source>this printer shrinks pages to %1 %, so a %2 cm net does not fit the paper; up to %3 cm fits</source>
        <translation>このプリンターはページを %1 % に縮めるため、直径 %2 cm のネットは用紙に入りません。%3 cm までなら入ります</translation>
    </message>
    <message>
        <source>cannot read %1; using the default printer settings</source>
        <translation>%1 を読めません。プリンター設定は既定値を使います</translation>
    </message>
    <message>
        <source>cannot read %1; drawing the page uncalibrated</source>
        <translation>%1 を読めません。校正なしでページを描きます</translation>
    </message>
    <message>
        <source>%1 was saved with a print centre other than the one in %2, as when a calibration is cut short; drawing the page uncalibrated</source>
        <translation>%1 は %2 とは別の印刷の中心で保存されています。校正が途中で中断されたようです。校正なしでページを描きます</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き出せません: %2</translation>
    </message>
    <message>
        <source>drawing the page uncalibrated: the current folder has no prcal.dat; --user-folder uses the calibration of the menu entry, in %1</source>
        <translation>校正なしでページを描きます: 現在のフォルダーに prcal.dat がありません。--user-folder を付けると、メニュー項目の校正（%1）を使います</translation>
    </message>
</context>
<context>
    <name>ExportOptions</name>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>&apos;%1&apos; は %2 から %3 までの整数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a palette index 0 to %2 nor one of %3</source>
        <translation>&apos;%1&apos; はパレットの番号 0 ～ %2 でも、%3 のどれでもありません</translation>
    </message>
    <message>
        <source>%1 must be less than --%2, which is %3</source>
        <translation>%1 は --%2 の値 %3 より小さくなければなりません</translation>
    </message>
    <message>
        <source>%1 must be greater than --%2, which is %3</source>
        <translation>%1 は --%2 の値 %3 より大きくなければなりません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3 (cm)</source>
        <translation>&apos;%1&apos; は %2 から %3 まで（cm）の数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not A4, Letter or A3</source>
        <translation>&apos;%1&apos; は A4、Letter、A3 のどれでもありません</translation>
    </message>
    <message>
        <source>applies to .png only</source>
        <translation>.png にだけ使えます</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 1 to %2: a page image may have at most %3 pixels on a side</source>
        <translation>&apos;%1&apos; は 1 から %2 までの整数ではありません: ページの画像は一辺 %3 ピクセルまでです</translation>
    </message>
    <message>
        <source>Write the net page to FILE (.pdf, .svg or .png) without opening a window.</source>
        <translation>ウィンドウを開かずに、ネットのページを FILE（.pdf、.svg、.png）に書き出します。</translation>
    </message>
    <message>
        <source>Map diameter in cm, 1 to 20 (default 20).</source>
        <translation>ネットの直径（cm）、1 ～ 20（既定値 20）。</translation>
    </message>
    <message>
        <source>Degrees between thick net lines (default 10).</source>
        <translation>太線の間隔（度）（既定値 10）。</translation>
    </message>
    <message>
        <source>Degrees between thin net lines (default 2).</source>
        <translation>細線の間隔（度）（既定値 2）。</translation>
    </message>
    <message>
        <source>Colour of the thick lines: a palette name or 0 to 15 (default 0, 黒).</source>
        <translation>太線の色: パレットの色名か 0 ～ 15（既定値 0、黒）。</translation>
    </message>
    <message>
        <source>Colour of the thin lines: a palette name or 0 to 15 (default 10, 明るい緑).</source>
        <translation>細線の色: パレットの色名か 0 ～ 15（既定値 10、明るい緑）。</translation>
    </message>
    <message>
        <source>Width of the thick lines in printer pixels (default 3).</source>
        <translation>太線の太さ（プリンターのピクセル）（既定値 3）。</translation>
    </message>
    <message>
        <source>Width of the thin lines in printer pixels (default 1).</source>
        <translation>細線の太さ（プリンターのピクセル）（既定値 1）。</translation>
    </message>
    <message>
        <source>Paper: A4, Letter or A3 (default A4).</source>
        <translation>用紙: A4、Letter、A3（既定値 A4）。</translation>
    </message>
    <message>
        <source>Resolution of a PNG export (default 300).</source>
        <translation>PNG に書き出すときの解像度（既定値 300）。</translation>
    </message>
    <message>
        <source>Write the printer calibration page in place of the net page.</source>
        <translation>ネットのページの代わりに、プリンターの校正ページを書き出します。</translation>
    </message>
    <message>
        <source>Draw the page as an uncalibrated printer prints it: leave out the scale correction of prcal.dat (the centre of prset.dat still counts).</source>
        <translation>校正していないプリンターが印刷するとおりにページを描きます: prcal.dat の倍率の補正を使いません（prset.dat の中心は使います）。</translation>
    </message>
    <message>
        <source>needs --export FILE</source>
        <translation>--export FILE と一緒に使います</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .pdf, .svg or .png</source>
        <translation>&apos;%1&apos; の末尾が .pdf、.svg、.png のどれでもありません</translation>
    </message>
    <message>
        <source>needs --net-only</source>
        <translation>--net-only と一緒に使います</translation>
    </message>
    <message>
        <source>cannot be used with --net-only</source>
        <translation>--net-only とは一緒に使えません</translation>
    </message>
    <message>
        <source>Write only the net, in true centimetres, in a box of its size with a 2 mm margin: no heading, no picture, no printer calibration.</source>
        <translation>ネットだけを実寸のセンチメートルで、2 mm の余白を付けたネットの大きさの枠に書き出します: 見出しも絵もプリンターの校正もありません。</translation>
    </message>
    <message>
        <source>With --net-only, add a line under the net naming its diameter and line intervals.</source>
        <translation>--net-only と一緒に、直径と線の間隔を記した一行をネットの下に付けます。</translation>
    </message>
</context>
<context>
    <name>JapaneseFont</name>
    <message>
        <source>no Japanese font found — Japanese text shows as empty boxes; install fonts-noto-cjk or another Japanese font</source>
        <translation>日本語のフォントが見つかりません — 日本語の文字は空の四角になります。fonts-noto-cjk かほかの日本語フォントをインストールしてください</translation>
    </message>
</context>
<context>
    <name>JapaneseTranslations</name>
    <message>
        <source>Qt&apos;s Japanese translations (qtbase_ja) not found in %1; Qt&apos;s dialogs stay in English</source>
        <translation>Qt の日本語訳（qtbase_ja）が %1 にありません。Qt のダイアログは英語のままです</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>the system gave no reason</source>
        <translation>原因はシステムから知らされませんでした</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>ディスクに空きがありません</translation>
    </message>
    <message>
        <source>the user&apos;s disk quota is used up</source>
        <translation>ユーザーに割り当てられたディスク容量を超えました</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが許可されていません</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <translation>この操作は許可されていません</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>ファイルまたはフォルダーがありません</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの途中にフォルダーでないものがあります</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>入出力エラーが起きました</translation>
    </message>
    <message>
        <source>a file of that name exists already</source>
        <translation>同じ名前のファイルがすでにあります</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>too many files open in this program</source>
        <translation>このプログラムが開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>too many files open in the system</source>
        <translation>システム全体で開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>too many symbolic links, or a loop of them</source>
        <translation>シンボリックリンクが多すぎるか、循環しています</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>エラー番号 %1 のシステムエラーです</translation>
    </message>
    <message>
        <source>not a regular file but a named pipe</source>
        <translation>通常のファイルではなく、名前付きパイプです</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>通常のファイルではなく、デバイスです</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>通常のファイルではなく、フォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>only %2 of %1 bytes could be written</source>
        <translation>%1 バイトのうち %2 バイトしか書き込めませんでした</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>ページを描けませんでした</translation>
    </message>
    <message>
        <source>the export was cancelled</source>
        <translation>書き出しは取り消されました</translation>
    </message>
    <message>
        <source>the image has no pixels</source>
        <translation>画像にピクセルがありません</translation>
    </message>
    <message>
        <source>not enough memory for the image</source>
        <translation>画像を作るメモリーが足りません</translation>
    </message>
    <message>
        <source>the print centre (X %1, Y %2) is outside the range that can be set</source>
        <translation>印刷の中心（X %1、Y %2）が設定できる範囲の外です</translation>
    </message>
    <message>
        <source>another copy of this program is saving into this folder and did not finish within %1 seconds; try again in a while</source>
        <translation>別に開いているこのプログラムがこのフォルダーに保存しているところで、%1 秒待っても終わりませんでした。しばらくしてからやり直してください</translation>
    </message>
</context>
<context>
    <name>StereogramOptions</name>
    <message>
        <source>%1 is not a finite number</source>
        <translation>%1 が有限の数ではありません</translation>
    </message>
    <message>
        <source>%1 = %2 must be greater than 0</source>
        <translation>%1 = %2 は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>%1 = %2° must lie strictly between 0° and 180°</source>
        <translation>%1 = %2° は 0° より大きく 180° より小さくなければなりません</translation>
    </message>
    <message>
        <source>α = %1°, β = %2°, γ = %3° make no cell: 1 − cos²α − cos²β − cos²γ + 2 cos α cos β cos γ must be greater than 0</source>
        <translation>α = %1°、β = %2°、γ = %3° では単位胞になりません: 1 − cos²α − cos²β − cos²γ + 2 cos α cos β cos γ は 0 より大きくなければなりません</translation>
    </message>
    <message>
        <source>cannot be used with --crystal</source>
        <translation>--crystal とは一緒に使えません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is none of %2 (see --list-crystals)</source>
        <translation>&apos;%1&apos; は %2 のどれでもありません（--list-crystals を見てください）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not six numbers a,b,c,alpha,beta,gamma</source>
        <translation>&apos;%1&apos; は a,b,c,α,β,γ の六つの数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not three whole numbers h,k,l from %2 to %3</source>
        <translation>&apos;%1&apos; は %2 から %3 までの三つの整数 h,k,l ではありません</translation>
    </message>
    <message>
        <source>0,0,0 is no direction</source>
        <translation>0,0,0 は方位になりません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 1 to %2: a larger range could hold more than the %3 poles the tables take</source>
        <translation>&apos;%1&apos; は 1 から %2 までの整数ではありません: これより広い範囲では、表に入る %3 個を超える極ができることがあります</translation>
    </message>
    <message>
        <source>Write the stereogram page the window prints in place of the net page: the poles of the crystal projected along the direction.</source>
        <translation>ネットのページの代わりに、ステレオ投影図のページ（「印刷」が印刷するもの）を書き出します: 結晶の極を方位に沿って投影します。</translation>
    </message>
    <message>
        <source>The crystal of the stereogram, by its name in --list-crystals (default a cubic cell of edge 1).</source>
        <translation>ステレオ投影図の結晶を --list-crystals の名前で選びます（既定値は稜 1 の立方晶）。</translation>
    </message>
    <message>
        <source>The crystal&apos;s cell as six numbers a,b,c,alpha,beta,gamma: the edges in any one unit and the angles in degrees.</source>
        <translation>結晶の単位胞を六つの数 a,b,c,α,β,γ で与えます: 稜（単位はそろえて何でも）と角（度）。</translation>
    </message>
    <message>
        <source>The projection direction: the pole of the plane (h k l) lies at the centre (default 1,0,0).</source>
        <translation>投影の方位: 面 (h k l) の極が中心に来ます（既定値 1,0,0）。</translation>
    </message>
    <message>
        <source>The index range of the poles (default 3).</source>
        <translation>極の指数の範囲（既定値 3）。</translation>
    </message>
    <message>
        <source>List the crystals --crystal knows, with their cells, and exit.</source>
        <translation>--crystal で選べる結晶を単位胞とともに一覧して終わります。</translation>
    </message>
    <message>
        <source>cannot be used with --stereogram</source>
        <translation>--stereogram とは一緒に使えません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from 0 to %2, the index range</source>
        <translation>「%1」は 0 から指数の範囲 %2 までの整数ではありません</translation>
    </message>
    <message>
        <source>cannot be used with --stereogram-figure</source>
        <translation>--stereogram-figure とは一緒に使えません</translation>
    </message>
    <message>
        <source>needs --stereogram-figure</source>
        <translation>--stereogram-figure と一緒に使います</translation>
    </message>
    <message>
        <source>needs --stereogram or --stereogram-figure</source>
        <translation>--stereogram か --stereogram-figure と一緒に使います</translation>
    </message>
    <message>
        <source>Write the stereogram alone, in true centimetres, in a box of its size: labelled poles and a legend naming the crystal, the centre pole and the diameter.</source>
        <translation>ステレオ投影図だけを実寸のセンチメートルで、その大きさの枠に書き出します：ラベル付きの極と、結晶・中心の極・直径を示す凡例。</translation>
    </message>
    <message>
        <source>With --stereogram-figure, label the poles whose indices all lie within -M..M (default 1; 0 labels none).</source>
        <translation>--stereogram-figure で、指数がすべて -M..M にある極にラベルを付けます（既定値 1、0 ならラベルなし）。</translation>
    </message>
    <message>
        <source>With --stereogram-figure, add the direction poles as squares.</source>
        <translation>--stereogram-figure で、方向の極を四角で加えます。</translation>
    </message>
    <message>
        <source>With --stereogram-figure, add the zone circles of the low-index directions.</source>
        <translation>--stereogram-figure で、低指数の方向の晶帯円を加えます。</translation>
    </message>
    <message>
        <source>With --stereogram-figure, draw the Wulff net under it.</source>
        <translation>--stereogram-figure で、下にウルフネットを描きます。</translation>
    </message>
    <message>
        <source>With --stereogram-figure, label a hexagonal crystal with three indices, not four.</source>
        <translation>--stereogram-figure で、六方晶のラベルを 4 指数でなく 3 指数で書きます。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not three whole numbers u,v,w from %2 to %3</source>
        <translation>&apos;%1&apos; は %2 から %3 までの三つの整数 u,v,w ではありません</translation>
    </message>
    <message>
        <source>0,0,0 is no zone axis</source>
        <translation>0,0,0 は晶帯軸になりません</translation>
    </message>
    <message>
        <source>With --stereogram-figure, add the zone circle of the direction [u v w], on which lie the poles of the planes (h k l) with hu + kv + lw = 0; repeat it for more zones.</source>
        <translation>--stereogram-figure で、方向 [u v w] を晶帯軸とする晶帯円を加えます。hu + kv + lw = 0 となる面 (hkl) の極がこの円にのります。繰り返すと複数の晶帯を描きます。</translation>
    </message>
</context>
<context>
    <name>UserFolder</name>
    <message>
        <source>cannot find the user folder: %1</source>
        <translation>ユーザーフォルダーが決まりません: %1</translation>
    </message>
    <message>
        <source>HOME is not set</source>
        <translation>環境変数 HOME が設定されていません</translation>
    </message>
    <message>
        <source>HOME is empty</source>
        <translation>環境変数 HOME が空です</translation>
    </message>
    <message>
        <source>HOME &apos;%1&apos; is not an absolute path</source>
        <translation>環境変数 HOME の値 &apos;%1&apos; は絶対パスではありません</translation>
    </message>
    <message>
        <source>cannot create the user folder %1</source>
        <translation>ユーザーフォルダー %1 を作れません</translation>
    </message>
</context>
</TS>
