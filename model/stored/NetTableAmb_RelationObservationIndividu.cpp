#include "model/stored/NetTableAmb_RelationObservationIndividu.h"

#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"

namespace vsm {

namespace {

constexpr char16_t TexteIndividuInexistant[] = u"Individu inexistant";

// The table of a named individual; null for any other kind.
TXiClientServeur_* TableDIndividu(TBaseXi* ABase, TypeGenreIndividu AGenre) {
    if (!ABase)
        return nullptr;
    switch (AGenre) {
    case tGI_Personnel:
        return TableNetDansBase<TXiPersonnel>(ABase);
    case tGI_Professeur:
        return TableNetDansBase<TXiProfesseur>(ABase);
    default:
        return nullptr;
    }
}

} // namespace

void TNetRelationObservationIndividu::CompleterLecture(const TypeNetRelationObservationIndividu& ASource,
                                                       TypeRelationObservationIndividu& ADestination,
                                                       IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroIndividu = 0;
    if (ASource.GenreIndividu == tGI_Administratif)
        return;
    if (TXiClientServeur_* table = TableDIndividu(BaseXi(), ASource.GenreIndividu))
        ADestination.NumeroIndividu =
            ConvertirIdentEnNumero(table, ASource.IdentIndividu, true, 0, false, AErreur, Xi());
    else
        AjouterErreurLecture(*this, u"TNetRelationObservationIndividu", QString::fromUtf16(TexteIndividuInexistant),
                             AErreur);
}

void TNetRelationObservationIndividu::CompleterEcriture(const TypeRelationObservationIndividu& ASource,
                                                        TypeNetRelationObservationIndividu& ADestination,
                                                        IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentIndividu = 0;
    if (ASource.GenreIndividu == tGI_Administratif)
        return;
    if (TXiClientServeur_* table = TableDIndividu(BaseXi(), ASource.GenreIndividu))
        ADestination.IdentIndividu =
            ConvertirNumeroEnIdent(table, ASource.NumeroIndividu, true, 0, false, AErreur, Xi());
    else
        AjouterErreurEcriture(*this, QString::fromUtf16(TexteIndividuInexistant), AErreur);
}

} // namespace vsm
