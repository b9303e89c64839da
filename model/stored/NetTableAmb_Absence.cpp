#include "model/stored/NetTableAmb_Absence.h"

#include "core/meta/SousErreur.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "store/xi/BaseXi.h"

#include <cstring>

namespace vsm {

namespace {

// The resource's table, null for a kind beyond the rooms; the kind error then
// joins the record's, under a title naming the section.
TXiClientServeur_* TableRessource(const TNetXi& ANet, TypeGenreRessource AGenre, const QString& ATitre,
                                  IPtr<IErreur>& AErreur) {
    if (uint8_t(AGenre) <= uint8_t(TypeGenreRessource::Salle) && ANet.BaseXi())
        if (TXiClientServeur_* t =
                ANet.BaseXi()->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreRessource, uint32_t(AGenre)))
            return t;
    AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(QStringLiteral("Ressource inexistante"))), AErreur, ATitre);
    return nullptr;
}

} // namespace

void TNetAbsenceEleveAmbAvant22_0_0::CompleterLecture(const TypeNetAbsenceEleveAmbAvant22_0_0& ASource,
                                                      TypeAbsenceEleve& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.VuVieScolaire = ASource.Reglee;
}

void TNetAbsenceEleveKORAvantAmberon::CompleterLecture(const TypeNetAbsenceEleveKORAvantAmberon& ASource,
                                                       TypeAbsenceEleve& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.DemiJourneesBulletin = int32_t(ASource.DemiJourneesBulletin);
    ADestination.VuVieScolaire = ASource.Reglee;
}

void TNetAbsenceRessource::CompleterLecture(const TypeNetAbsenceRessource& ASource,
                                            TypeAbsenceRessource& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    const QString titre = QStringLiteral("Erreur conversion déserialisation %1 (%2)")
                              .arg(Nom(), QStringLiteral("TNetAbsenceRessource"));
    TXiClientServeur_* table = TableRessource(*this, ASource.GenreRessource, titre, AErreur);
    ADestination.NumeroRessource =
        table ? ConvertirIdentEnNumero(table, ASource.IdentRessource, true, 0, false, AErreur, Xi()) : 0;
}

void TNetAbsenceRessource::CompleterEcriture(const TypeAbsenceRessource& ASource,
                                             TypeNetAbsenceRessource& ADestination, IPtr<IErreur>& AErreur,
                                             uint8_t) {
    const QString titre = QStringLiteral("Erreur conversion sérialisation %1").arg(Nom());
    TXiClientServeur_* table = TableRessource(*this, ASource.GenreRessource, titre, AErreur);
    ADestination.IdentRessource =
        table ? ConvertirNumeroEnIdent(table, ASource.NumeroRessource, true, 0, false, AErreur, Xi()) : 0;
}

void TNetAbsenceRessourceKorAvantAmberon::CompleterLecture(const TypeNetAbsenceRessourceKorAvantAmberon&,
                                                           TypeAbsenceRessource& ADestination, IPtr<IErreur>&,
                                                           uint8_t) {
    ADestination.GenreRessource = TypeGenreRessource::Professeur;
    ADestination.MemoAbsence.clear();
    if (ADestination.NumeroMotif != 0)
        return;
    if (auto* motifs =
            static_cast<TXiMotifAbsenceRessource*>(TableNetDansBase<TXiMotifAbsenceRessource>(BaseXi())))
        ADestination.NumeroMotif = motifs->GetMotifStandard(OCMAR_Pre_Autres);
}

void TNetAbsenceFormatGEPKORAvant12_0_0::CompleterLecture(const TypeNetAbsenceFormatGEPKORAvant12_0_0& ASource,
                                                          TypeAbsenceFormatGEP& ADestination, IPtr<IErreur>&,
                                                          uint8_t) {
    if (ASource.Genre == T_Retard) {
        std::memcpy(&ADestination.NbRetards, &ASource.DjAjustees, sizeof ADestination.NbRetards);
        ADestination.DjAjustees = 0;
    } else {
        ADestination.DjAjustees = ASource.DjAjustees;
        ADestination.NbRetards = 0;
    }
}

} // namespace vsm
