#include "model/stored/NetTableAmb_Absence.h"

#include "model/tables/TableAmb_MotifAbsenceRessource.h"

#include <cstring>

namespace vsm {

namespace {

// The resource kinds an absence may have: up to the rooms.
bool GenreRessourceAdmis(TypeGenreRessource AGenre) { return uint8_t(AGenre) <= uint8_t(TypeGenreRessource::Salle); }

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
    ADestination.NumeroRessource = ConvertirParGenreAdmis(
        *this, u"TNetAbsenceRessource", true, &TypeInfoTypeGenreRessource, uint32_t(ASource.GenreRessource),
        GenreRessourceAdmis(ASource.GenreRessource), u"Ressource inexistante", ASource.IdentRessource, AErreur);
}

void TNetAbsenceRessource::CompleterEcriture(const TypeAbsenceRessource& ASource,
                                             TypeNetAbsenceRessource& ADestination, IPtr<IErreur>& AErreur,
                                             uint8_t) {
    ADestination.IdentRessource = ConvertirParGenreAdmis(
        *this, u"TNetAbsenceRessource", false, &TypeInfoTypeGenreRessource, uint32_t(ASource.GenreRessource),
        GenreRessourceAdmis(ASource.GenreRessource), u"Ressource inexistante", ASource.NumeroRessource, AErreur);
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
