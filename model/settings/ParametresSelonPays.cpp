#include "model/settings/ParametresSelonPays.h"

namespace vsm {

namespace {

TypeParametresSelonPays ParametresFrance() {
    TypeParametresSelonPays p;
    p.PlacesParSequenceDef = 2;
    p.SequencesParJourDef = 10;
    p.RegrouperAutourDemiPensionDef = false;
    p.CompterTrousAutourDPProfDef = true;
    p.CompterTrousAutourDPClasseDef = true;
    p.EtalerCoursSurSemaineDef = false;
    p.OptionsCalculDef = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
    p.TailleNumeroNationalEleve = 13;
    p.QuotiteProfesseurParDefautDef = TypeDuree(0.75);
    p.NombreSemainesParDefaut = 36;
    p.JoursLibresDef[ApresMidi][2] = true;
    p.JoursLibresDef[ApresMidi][5] = true;
    p.VerrouillageActifDef = false;
    p.NbSemainesT1 = 12;
    p.NbSemainesT2 = 12;
    p.NbSemainesS1 = 18;
    p.IndicatifTelephoniqueDef = QStringLiteral("+33");
    p.OptionsSecondairesEtalementCours = {-10, -50, true};
    return p;
}

} // namespace

int32_t CodePays() { return 0; }

QString CodePaysISO() { return QStringLiteral("fr"); }

const TypeParametresSelonPays& ParametresSelonPays() {
    static const TypeParametresSelonPays france = ParametresFrance();
    return france;
}

void TypeParametresGrilleNouvelleBase::InitSelonPays() {
    *this = TypeParametresGrilleNouvelleBase();
    SequencesParJour = ParametresSelonPays().SequencesParJourDef;
    PlacesParSequence = ParametresSelonPays().PlacesParSequenceDef;
    DureeSequence = TypeDuree(1.0 / 24);
    PremierJourSemaine = 2;
    JoursOuvres = {true, true, true, true, true, true, false};
}

} // namespace vsm
