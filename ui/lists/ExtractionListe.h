#pragma once
// Extraction of a list's content as delimited text. The lists hold no text:
// each cell is drawn, by its column descriptor and the owner's OnDrawCell,
// into a canvas that paints nothing and records the texts written on it and
// the last picture drawn; each row becomes one delimited line.

#include "platform/vcl/Graphiques.h"

#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <vector>

namespace vsm {

class TTevStringList;

namespace detail {
struct TSupportCanvasExport {
    QImage FSupport{1, 1, QImage::Format_ARGB32_Premultiplied};
};
} // namespace detail

// The recording canvas. Texts drawn through TextOut, TextRect, ExtTextOut and
// DrawText (not when only measuring) are recorded; every other drawing call
// has no visible effect.
class TCanvasExportCSV : private detail::TSupportCanvasExport, public vcl::TCanvas {
public:
    TCanvasExportCSV();
    void ViderInfos();
    void AjouterTexte(const QString& ATexte);
    const QString& GetTexte() const { return FTextes; }
    // Remembers the picture a cell draws (position ignored).
    void Draw(int AX, int AY, const QImage& AGraphic);
    // The last picture drawn since the last clearing, null when none.
    const QImage* Graphic() const { return FAvecGraphic ? &FGraphic : nullptr; }

private:
    QString FTextes;
    QImage FGraphic;
    bool FAvecGraphic = false;
};

// (Sender, AColonne, ALigne, ANomCol, ALargeurSup): the text of a cell that
// only shows a picture.
using TSurAccederHintEvent =
    std::function<QString(void* ASender, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t& ALargeurSup)>;
// Turns a picture into its replacement text.
using TTraducteurGraphique = std::function<QString(const QImage& AGraphic)>;

// One delimited line from fields, as the platform's string list writes it with
// a non-strict delimiter and the double quote.
QString TexteDelimite(const QStringList& AChamps, QChar ASeparateur);

// Draws every row of the list but its creation line into the recording
// canvas and gives one delimited line per row. The view is given back as it
// was, also when a cell's drawing fails.
void ExtraireContenu(TTevStringList& AListe, QChar ASeparateur, void* ASender, std::vector<QString>& ALignes,
                     QStringList* AColonnesSansTexte, int32_t& ANombreColonnes,
                     const TSurAccederHintEvent& ASurHint = {}, const TTraducteurGraphique& ATraducteur = {});

} // namespace vsm
