// Conversions of the older stored layouts of the rights records. Each starts
// from a cleared record, copies every field found under the same name at the
// same place with the same type, converts the sub-records whose type changed,
// then applies the rules of its layout.

#include "model/tables/decl/AutorisationsProfesseur.h"

#include <cstring>

namespace vsm {

namespace {

// Copies, field by field, what the two record types share by name and type.
void CopierChampsParNom(const TTypeInfo& ASource, const void* AAncien, const TTypeInfo& ADestination, void* ANouveau) {
    for (const TChampType& d : ADestination.Champs) {
        for (const TChampType& s : ASource.Champs) {
            if (std::strcmp(s.Nom, d.Nom) != 0)
                continue;
            const bool memeType =
                s.Type == d.Type || (s.Type && d.Type && s.Type->Kind != tkRecord && s.Type->Kind == d.Type->Kind &&
                                     s.Type->Taille == d.Type->Taille);
            if (memeType && d.Type)
                std::memcpy(static_cast<unsigned char*>(ANouveau) + d.Offset,
                            static_cast<const unsigned char*>(AAncien) + s.Offset, std::size_t(d.Type->Taille));
            break;
        }
    }
}

template <class D, class S>
D CopieParNom(const S& AAncien) {
    D nouveau{};
    CopierChampsParNom(*TypeInfoDe(&AAncien), &AAncien, *TypeInfoDe(&nouveau), &nouveau);
    return nouveau;
}

// A sub-record in its current form: copied when it already is, converted otherwise.
template <class T>
auto Courant(const T& ASousEnregistrement) {
    if constexpr (requires { ASousEnregistrement.Convert(); })
        return ASousEnregistrement.Convert();
    else
        return ASousEnregistrement;
}

template <class S>
TypeAutorisationAbsence ConvertirAbsence(const S& AAncien) {
    TypeAutorisationAbsence r = CopieParNom<TypeAutorisationAbsence>(AAncien);
    // The former observation and default-entry rights do not carry over.
    r.SaisieObservation = false;
    r.SaisieDefautCDC = false;
    r.SaisieObservationAuxParents = false;
    if (AAncien.AutoriserSaisie) {
        // The teacher used the former roll-call sheet, with its two options.
        r.AfficherSaisieAncienAppel = true;
        r.LimiterSaisieSurSesCours = AAncien.SaisirAbsenceHorsDeSesCours;
        r.SaisieSimplifieeAncienAppel = AAncien.SaisieSimplifiee;
    } else {
        r.AfficherSaisieAppelEtVS = true;
        r.AccederAuxEvenementsAutresCours = true;
        r.SaisieObservation = true;
        r.SaisieDefautCDC = true;
    }
    return r;
}

template <class S>
TypeAutorisationStage ConvertirStage(const S& AAncien) {
    TypeAutorisationStage r = CopieParNom<TypeAutorisationStage>(AAncien);
    r.LimiterConsultEleves = AAncien.ConsulterStage;
    r.LimiterSaisieClasse = AAncien.ConsulterStage;
    return r;
}

template <class S>
TypeAutorisationCompetence ConvertirCompetence(const S& AAncien) {
    TypeAutorisationCompetence r{};
    r.SaisirCompetences = AAncien.SaisirCompetences;
    r.SaisirPilier1 = AAncien.SaisirPilier1;
    r.SaisirNiveauA2 = AAncien.SaisirNiveauA2;
    r.SaisirPilier3 = AAncien.SaisirPilier3;
    r.SaisirPilier4 = AAncien.SaisirPilier4;
    r.SaisirPilier5 = AAncien.SaisirPilier5;
    r.SaisirPilier6 = AAncien.SaisirPilier6;
    r.SaisirPilier7 = AAncien.SaisirPilier7;
    r.SaisirPilierPerso = AAncien.SaisirCompetences;
    r.SaisirEvaluations = AAncien.SaisirCompetences;
    return r;
}

// The copy by name and the sub-records every older whole record holds; the
// rights that appeared later are given to every converted profile.
template <class S>
TypeAutorisationModeEnseignant ConvertirModeEnseignant(const S& AAncien) {
    TypeAutorisationModeEnseignant r = CopieParNom<TypeAutorisationModeEnseignant>(AAncien);
    r.AutAbsence = Courant(AAncien.AutAbsence);
    r.AutPunition = Courant(AAncien.AutPunition);
    r.AutSanction = Courant(AAncien.AutSanction);
    r.AutCahierDeTexte = Courant(AAncien.AutCahierDeTexte);
    r.AutProfPrincipal = Courant(AAncien.AutProfPrincipal);
    r.AutNet = Courant(AAncien.AutNet);
    r.AutCompetence = Courant(AAncien.AutCompetence);
    r.AutStage = Courant(AAncien.AutStage);
    r.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire = false;
    r.AccesIdentifiantConnexion = true;
    r.AccesPageAccueil = true;
    r.AccesVacances = true;
    r.AccesTEVSalle = false;
    r.GestionGAEVAutorisee = false;
    return r;
}

// Layouts before 21: one right on the school-life files, no agenda entry,
// no mail, download or simulation right; the iCalendar export is given.
template <class S>
TypeAutorisationModeEnseignant ConvertirModeEnseignantAvant20(const S& AAncien) {
    TypeAutorisationModeEnseignant r = ConvertirModeEnseignant(AAncien);
    r.AutDossierVieScolaire = TypeAutorisationDossier{};
    r.AutDossierVieScolaire.AccesDossierVieScolaire = AAncien.AccesDossierVieScolaire;
    r.AccesExportICAL = true;
    return r;
}

} // namespace

// --- Sub-records

TypeAutorisationAbsence TypeAutorisationAbsenceKorAvant23::Convert() const { return ConvertirAbsence(*this); }

TypeAutorisationAbsence TypeAutorisationAbsenceKorAvant22::Convert() const {
    TypeAutorisationAbsence r = ConvertirAbsence(*this);
    r.SaisieAbsenceOuverte = false;
    return r;
}

TypeAutorisationAbsence TypeNetAutorisationAbsenceKORAvant12::Convert() const {
    TypeAutorisationAbsence r = ConvertirAbsence(*this);
    r.SaisieAbsenceOuverte = false;
    return r;
}

TypeAutorisationPunition TypeNetAutorisationPunitionAmbAvant22::Convert() const {
    return CopieParNom<TypeAutorisationPunition>(*this);
}
TypeAutorisationPunition TypeNetAutorisationPunitionKORAvant12::Convert() const {
    return CopieParNom<TypeAutorisationPunition>(*this);
}
TypeAutorisationSanction TypeAutorisationSanctionAmbAvant23::Convert() const {
    return CopieParNom<TypeAutorisationSanction>(*this);
}
TypeAutorisationSanction TypeNetAutorisationSanctionKORAvant12::Convert() const {
    return CopieParNom<TypeAutorisationSanction>(*this);
}
TypeAutorisationCahierDeTexte TypeNetAutorisationCahierDeTexteKORAvant12::Convert() const {
    return CopieParNom<TypeAutorisationCahierDeTexte>(*this);
}
TypeAutorisationProfPrincipal TypeNetAutorisationProfPrincipalTEVAvant20::Convert() const {
    return CopieParNom<TypeAutorisationProfPrincipal>(*this);
}
TypeAutorisationProfPrincipal TypeNetAutorisationProfPrincipalKORAvant12::Convert() const {
    return CopieParNom<TypeAutorisationProfPrincipal>(*this);
}
TypeAutorisationNet TypeNetAutorisationNetKORAvant12::Convert() const {
    return CopieParNom<TypeAutorisationNet>(*this);
}

TypeAutorisationStage TypeNetAutorisationStageTEVAvant20::Convert() const { return ConvertirStage(*this); }
TypeAutorisationStage TypeNetAutorisationStageKORAvant20::Convert() const { return ConvertirStage(*this); }
TypeAutorisationStage TypeNetAutorisationStageKORAvant12::Convert() const { return ConvertirStage(*this); }

TypeAutorisationCompetence TypeNetAutorisationCompetenceTEVAvant20::Convert() const {
    return ConvertirCompetence(*this);
}
TypeAutorisationCompetence TypeNetAutorisationCompetenceKORAvant12::Convert() const {
    return ConvertirCompetence(*this);
}

// --- Whole records

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant23::Convert() const {
    return ConvertirModeEnseignant(*this);
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant22::Convert() const {
    TypeAutorisationModeEnseignant r = ConvertirModeEnseignant(*this);
    r.AutDossierVieScolaire.AccesDossierVieScolaire = AccesDossierVieScolaire;
    r.AutDossierVieScolaire.CreerDossierVieScolaire = CreerDossierVieScolaire;
    r.AutDossierVieScolaire.ModifierDossierVieScolaire = ModifierDossierVieScolaire;
    // Who could change a file could make its motives.
    r.AutDossierVieScolaire.CreerMotifDossierVieScolaire = ModifierDossierVieScolaire;
    return r;
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantAvant21::Convert() const {
    TypeAutorisationModeEnseignant r = ConvertirModeEnseignant(*this);
    r.AutDossierVieScolaire.AccesDossierVieScolaire = AccesDossierVieScolaire;
    r.AutDossierVieScolaire.CreerDossierVieScolaire = CreerDossierVieScolaire;
    r.AutDossierVieScolaire.ModifierDossierVieScolaire = ModifierDossierVieScolaire;
    r.AccesExportICAL = true;
    return r;
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantTEVAvant20::Convert() const {
    TypeAutorisationModeEnseignant r = ConvertirModeEnseignantAvant20(*this);
    r.ModifierFicheProf = false;
    return r;
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantKORAvant20::Convert() const {
    return ConvertirModeEnseignantAvant20(*this);
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantKORAvant12::Convert() const {
    TypeAutorisationModeEnseignant r = ConvertirModeEnseignantAvant20(*this);
    // The computer-skills certificate became the fourth pillar.
    r.AutCompetence.SaisirPilier4 = SaisirB2i;
    return r;
}

// --- Rights in this program

TypeAutorisationVesmarin TypeNetAutorisationVesmarinTEVAvant20::Convert() const {
    TypeAutorisationVesmarin r = CopieParNom<TypeAutorisationVesmarin>(*this);
    r.AutProfPrincipal = AutProfPrincipal.Convert();
    return r;
}

TypeAutorisationVesmarin TypeNetAutorisationVesmarinKORAvant12::Convert() const {
    TypeAutorisationVesmarin r = CopieParNom<TypeAutorisationVesmarin>(*this);
    r.AutProfPrincipal = AutProfPrincipal.Convert();
    return r;
}

} // namespace vsm
