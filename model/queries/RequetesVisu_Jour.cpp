#include "model/queries/RequetesVisu_Jour.h"

#include "model/settings/ParametresGrille.h"
#include "platform/rtl/FormatSettings.h"

namespace vsm {

TRequetesVisuJour::TRequetesVisuJour(TBaseXi* ABase, TParametresGrille& AParametresGrille)
    : TRequetesVisu(ABase), FParametresGrille(AParametresGrille) {}

void TRequetesVisuJour::GetLibelleJour(int32_t AIndiceJour, bool ALong, bool AMajuscule, QString& ATexte) {
    ATexte.clear();
    if (AIndiceJour < 0 || AIndiceJour >= TParametresGrille::NombreColonnes)
        return;
    const int32_t jour = FParametresGrille.IndiceJourVersJourSemaine(AIndiceJour);
    if (jour < 1 || jour > 7)
        return;
    ATexte = ALong ? FormatSettings().LongDayNames[jour] : FormatSettings().ShortDayNames[jour];
    if (AMajuscule && !ATexte.isEmpty())
        ATexte[0] = ATexte[0].toUpper();
}

void TRequetesVisuJour::GetLibelleJourOuvre(int32_t ARang, QString& ATexte) {
    ATexte.clear();
    int32_t rang = -1;
    for (int32_t c = 0; c < TParametresGrille::NombreColonnes; ++c)
        if (FParametresGrille.EstColonneOuvree(c) && ++rang == ARang) {
            GetLibelleJour(c, true, false, ATexte);
            return;
        }
}

} // namespace vsm
