#include "model/settings/ParametresMonoposte.h"

namespace vsm {

namespace {

TypeDroitsModeConsultation DroitsComplets(bool AStatistiques) {
    TypeDroitsModeConsultation d;
    d.AccesFichesEleves = d.AccesAbsencesRetards = d.AccesZentil = d.AccesBulletinsAppreciations = true;
    d.AccesOrientations = d.AccesImpressions = d.AccesImpressionBulletinsReleves = true;
    d.AutoriserStatistiques = AStatistiques;
    d.AbsencesSemaineEnCours = false;
    d.SemainesAvant = 0;
    d.SemainesApres = 1;
    d.AccesPunitionsSanctions = true;
    return d;
}

bool MemeMotDePasse(const TypeMotDePasseChiffre& A, const TypeMotDePasseChiffre& B) {
    return A.FValeurChiffree == B.FValeurChiffree && A.FModeComparaison == B.FModeComparaison;
}

} // namespace

void TParametresMonoposte::Initialiser() {
    FEtatConsultation = 0;
    FMotDePasseMode1 = TypeMotDePasseChiffre();
    FMotDePasseMode2 = TypeMotDePasseChiffre();
    FDroitsMode1 = DroitsComplets(false);
    FDroitsMode2 = TypeDroitsModeConsultation();
    FFonctionnalites1.fill(false);
    for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 20, 21, 22, 24})
        FFonctionnalites1[std::size_t(f)] = true;
    FFonctionnalites2.fill(false);
    FFonctionnalites2[16] = true;
    FDroitsCourants = DroitsComplets(true);
}

const TypeMotDePasseChiffre& TParametresMonoposte::MotDePasseMode(uint32_t AMode) const {
    static const TypeMotDePasseChiffre vide;
    return AMode == 1 ? FMotDePasseMode1 : AMode == 2 ? FMotDePasseMode2 : vide;
}

void TParametresMonoposte::SetMotDePasseMode(const TypeMotDePasseChiffre& AMotDePasse, uint32_t AMode) {
    if (AMode != 1 && AMode != 2)
        return;
    TypeMotDePasseChiffre& actuel = AMode == 1 ? FMotDePasseMode1 : FMotDePasseMode2;
    if (MemeMotDePasse(actuel, AMotDePasse))
        return;
    SauvegarderAvantModification();
    actuel = AMotDePasse;
    JournaliserValeur(AMode == 1 ? cIndexMotDePasseMode1 : cIndexMotDePasseMode2,
                      CreerParametreString(AMotDePasse.GetEnHexa()));
}

void TParametresMonoposte::SetDroitsMode(uint32_t AMode, const TypeDroitsModeConsultation& ADroits) {
    if (AMode > 1)
        return;
    TypeDroitsModeConsultation& actuels = AMode == 0 ? FDroitsMode1 : FDroitsMode2;
    if (actuels == ADroits)
        return;
    SauvegarderAvantModification();
    actuels = ADroits;
}

void TParametresMonoposte::SetFonctionnalites(uint32_t AMode, const TypeFonctionnalitesModeConsultation& AValeurs) {
    if (AMode > 1)
        return;
    TypeFonctionnalitesModeConsultation& actuelles = AMode == 0 ? FFonctionnalites1 : FFonctionnalites2;
    if (actuelles == AValeurs)
        return;
    SauvegarderAvantModification();
    actuelles = AValeurs;
}

} // namespace vsm
