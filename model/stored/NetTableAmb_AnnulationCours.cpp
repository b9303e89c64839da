#include "model/stored/NetTableAmb_AnnulationCours.h"

#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_Cours.h"

namespace vsm {

namespace {

uint32_t CoursLu(TNetXi& ANet, uint32_t AIdent, IPtr<IErreur>& AErreur) {
    return ConvertirIdentEnNumero(TableNetDansBase<TXiCours>(ANet.BaseXi()), AIdent, true, 0, false, AErreur,
                                  ANet.Xi());
}

uint32_t AbsenceLue(TNetXi& ANet, uint32_t AIdent, bool AObligatoire, IPtr<IErreur>& AErreur) {
    return ConvertirIdentEnNumero(TableNetDansBase<TXiAbsenceRessource>(ANet.BaseXi()), AIdent, AObligatoire, 0, false,
                                  AErreur, ANet.Xi());
}

} // namespace

void TNetAnnulationCours::CompleterLecture(const TypeNetAnnulationCours& ASource, TypeAnnulationCours& ADestination,
                                           IPtr<IErreur>& AErreur, uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression)
        return;
    ADestination.Ident = ASource.Ident;
    ADestination.DomaineAnnulation = ASource.DomaineAnnulation;
    ADestination.NumeroCours = CoursLu(*this, ASource.IdentCours, AErreur);
    ADestination.GenreCauseAnnulation = ASource.GenreCauseAnnulation;
    ADestination.NumeroCauseAnnulation = ASource.GenreCauseAnnulation == cacAbsence
                                             ? AbsenceLue(*this, ASource.IdentCauseAnnulation, false, AErreur)
                                             : 0;
}

void TNetAnnulationCours::CompleterEcriture(const TypeAnnulationCours& ASource, TypeNetAnnulationCours& ADestination,
                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.Ident = ASource.Ident;
    ADestination.DomaineAnnulation = ASource.DomaineAnnulation;
    ADestination.IdentCours = ConvertirNumeroEnIdent(TableNetDansBase<TXiCours>(BaseXi()), ASource.NumeroCours, true, 0,
                                                     false, AErreur, Xi());
    ADestination.GenreCauseAnnulation = ASource.GenreCauseAnnulation;
    // Every cause but an absence is stored without one.
    ADestination.IdentCauseAnnulation =
        ASource.GenreCauseAnnulation == cacAbsence
            ? ConvertirNumeroEnIdent(TableNetDansBase<TXiAbsenceRessource>(BaseXi()), ASource.NumeroCauseAnnulation,
                                     true, 0, false, AErreur, Xi())
            : 0;
}

void TNetAnnulationCoursTEVAvantAmberon::CompleterLecture(const TypeNetAnnulationCoursTEVAvantAmberon& ASource,
                                                          TypeAnnulationCours& ADestination, IPtr<IErreur>& AErreur,
                                                          uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression)
        return;
    ADestination.Ident = ASource.Ident;
    ADestination.DomaineAnnulation = ASource.DomaineAnnulation;
    ADestination.NumeroCours = CoursLu(*this, ASource.IdentCours, AErreur);
    ADestination.NumeroCauseAnnulation = 0;
    switch (ASource.GenreCauseAnnulation) {
    case gcaPourFairePlace:
        ADestination.GenreCauseAnnulation = cacPourFairePlace;
        break;
    case gcaManuelle:
        ADestination.GenreCauseAnnulation = cacManuelle;
        break;
    case gcaAbsence:
        ADestination.GenreCauseAnnulation = cacAbsence;
        ADestination.NumeroCauseAnnulation = AbsenceLue(*this, ASource.IdentCauseAnnulation, false, AErreur);
        break;
    default:
        ADestination.GenreCauseAnnulation = cacTemporaire;
        break;
    }
}

void TNetAnnulationCoursKORAvantAmberon::CompleterLecture(const TypeNetAnnulationCoursKORAvantAmberon& ASource,
                                                          TypeAnnulationCours& ADestination, IPtr<IErreur>& AErreur,
                                                          uint8_t) {
    const int32_t cause = ASource.IdentCauseAnnulation;
    ADestination.NumeroCauseAnnulation = 0;
    if (cause > 0) {
        ADestination.GenreCauseAnnulation = cacAbsence;
        ADestination.NumeroCauseAnnulation = AbsenceLue(*this, uint32_t(cause), true, AErreur);
    } else if (cause == 0 || cause == -3) {
        ADestination.GenreCauseAnnulation = cacManuelle;
    } else if (cause == -1) {
        ADestination.GenreCauseAnnulation = cacPourFairePlace;
    } else if (cause == -2) {
        ADestination.GenreCauseAnnulation = cacTemporaire;
    } else {
        ADestination.GenreCauseAnnulation = cacAbsence;
    }
}

} // namespace vsm
