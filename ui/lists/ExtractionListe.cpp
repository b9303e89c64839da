#include "ui/lists/ExtractionListe.h"

#include "ui/lists/TevStringList.h"

namespace vsm {

TCanvasExportCSV::TCanvasExportCSV() : vcl::TCanvas(FSupport) {
    PoserEnregistreur([this](const vcl::TOperationDessin& AOperation) {
        if (AOperation.Type == vcl::TypeOperationDessin::odTexte ||
            (AOperation.Type == vcl::TypeOperationDessin::odTexteFormate && !(AOperation.Options & vcl::DT_CALCRECT)))
            AjouterTexte(AOperation.Texte);
    });
}

void TCanvasExportCSV::ViderInfos() {
    FTextes.clear();
    FGraphic = QImage();
    FAvecGraphic = false;
}

void TCanvasExportCSV::AjouterTexte(const QString& ATexte) {
    if (!FTextes.isEmpty())
        FTextes += u' ';
    FTextes += ATexte;
}

void TCanvasExportCSV::Draw(int, int, const QImage& AGraphic) {
    FGraphic = AGraphic;
    FAvecGraphic = true;
}

QString TexteDelimite(const QStringList& AChamps, QChar ASeparateur) {
    if (AChamps.size() == 1 && AChamps.front().isEmpty())
        return QStringLiteral("\"\"");
    QString resultat;
    for (qsizetype i = 0; i < AChamps.size(); ++i) {
        if (i > 0)
            resultat += ASeparateur;
        const QString& champ = AChamps[i];
        bool aCiter = false;
        for (QChar c : champ)
            if (c == u'"' || c == ASeparateur || (c.unicode() >= 1 && c.unicode() <= u' ')) {
                aCiter = true;
                break;
            }
        if (aCiter) {
            QString double_ = champ;
            double_.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            resultat += u'"' + double_ + u'"';
        } else {
            resultat += champ;
        }
    }
    return resultat;
}

void ExtraireContenu(TTevStringList& AListe, QChar ASeparateur, void* ASender, std::vector<QString>& ALignes,
                     QStringList* AColonnesSansTexte, int32_t& ANombreColonnes, const TSurAccederHintEvent& ASurHint,
                     const TTraducteurGraphique& ATraducteur) {
    ALignes.assign(size_t(std::max(AListe.RowCount(), 0)), QString());
    ANombreColonnes = AListe.ColCount();
    const int32_t hautOrigine = AListe.TopRow();
    const int32_t gaucheOrigine = AListe.LeftCol();
    auto canvas = std::make_unique<TCanvasExportCSV>();
    QStringList champs;
    size_t produites = 0;
    bool donneesVisitees = false;
    auto remettre = [&] {
        AListe.SetCanvasCapture(nullptr);
        canvas.reset();
        if (AListe.TopRow() != hautOrigine)
            AListe.SetTopRow(hautOrigine);
        if (AListe.LeftCol() != gaucheOrigine)
            AListe.SetLeftCol(gaucheOrigine);
        ALignes.resize(produites);
    };
    try {
        AListe.SetCanvasCapture(canvas.get());
        if (AListe.TopRow() != AListe.FixedRows())
            AListe.SetTopRow(AListe.FixedRows());
        if (AListe.LeftCol() != AListe.FixedCols())
            AListe.SetLeftCol(AListe.FixedCols());
        const InfosDessin infos = AListe.CalculerInfosDessinXY(0x3FFFFFFF, 0x3FFFFFFF);
        const bool avecCreation = AListe.TevOptions().Contient(TTevOption::AvecCreation);
        QString nomCol;
        int64_t y = 0;
        for (int32_t row = 0; row < AListe.RowCount() && y < infos.LimiteGrilleVert; ++row) {
            const bool donnees = row >= AListe.FixedRows();
            if (donnees) {
                const TListCoord cellule{0, row};
                if (!donneesVisitees) {
                    donneesVisitees = true;
                    if (AListe.SurSauverPointeurs)
                        AListe.SurSauverPointeurs(&AListe);
                    if (AListe.SurAccederAuPremier)
                        AListe.SurAccederAuPremier(&AListe, cellule);
                } else if (AListe.SurAvancer) {
                    AListe.SurAvancer(&AListe, cellule);
                }
            }
            const int32_t hauteur = AListe.RowHeights(row);
            int64_t x = 0;
            for (int32_t col = 0; col < AListe.ColCount() && x < infos.LimiteGrilleHorz; ++col) {
                const int32_t largeur = AListe.ColWidths(col);
                canvas->ViderInfos();
                const vcl::TRect rect{int(x), int(y), int(x + largeur), int(y + hauteur)};
                AListe.DessinerContenuCellule(col, row, rect, TListTevDrawState());
                QString champ = canvas->GetTexte();
                if (donnees && champ.isEmpty() && canvas->Graphic()) {
                    if (ASurHint) {
                        int32_t largeurSup = 0;
                        champ = ASurHint(ASender, col + 1, row - AListe.FixedRows() + 1, nomCol, largeurSup);
                    }
                    if (champ.isEmpty() && ATraducteur)
                        champ = ATraducteur(*canvas->Graphic());
                    if (champ.isEmpty() && AColonnesSansTexte && !AColonnesSansTexte->contains(nomCol))
                        AColonnesSansTexte->append(nomCol);
                }
                champs.append(champ);
                x += int64_t(largeur) + infos.LigneHorz;
            }
            if (!(avecCreation && row == AListe.FixedRows() - 1))
                ALignes[produites++] = TexteDelimite(champs, ASeparateur);
            champs.clear();
            y += int64_t(hauteur) + infos.LigneVert;
        }
        if (donneesVisitees && AListe.SurRestaurerPointeurs)
            AListe.SurRestaurerPointeurs(&AListe);
    } catch (...) {
        remettre();
        throw;
    }
    remettre();
}

} // namespace vsm
