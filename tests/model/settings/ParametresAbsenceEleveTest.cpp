// Student absence and absenteeism-survey settings: defaults of a new base,
// the template group, the setters that take no before-change copy, the
// closing days recorded on every call, and replay.

#include "core/options/OptionsAmberon.h"
#include "model/settings/ParametresAbsenceEleve.h"
#include "model/settings/ParametresDEP.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

TEST(ParametresAbsenceEleve, DefautsDUneNouvelleBase) {
    const TParametresAbsenceEleve a;
    EXPECT_TRUE(a.DemiJourneeBruteBulletin());
    EXPECT_FALSE(a.ReglementAbsenceAuto());
    EXPECT_EQ(a.ModelesMotifInconnu(), TypeModelesMotifInconnu());
    EXPECT_EQ(a.DureeRetardDefaut(), 5u);
    EXPECT_TRUE(a.ConvocationDossierVieScolaire());
    EXPECT_TRUE(a.MesureAbsenteismeSelonNonJustifie());
    EXPECT_EQ(a.SeuilDJAlerteFamille(), 3);
    EXPECT_EQ(a.SeuilDJAlerteAcademie(), 4);

    const TParametresDEP d;
    EXPECT_DOUBLE_EQ(d.GetSeuilDEP().FValeur, 2.0 / 24);
    EXPECT_EQ(d.NbDemiJourneesOuvrees(), 0);
    EXPECT_EQ(d.JoursFermeture().Dates()[Matin].Count(), 0);
}

TEST(ParametresAbsenceEleve, CopieAvantModificationSelonLeReglage) {
    TParametresAbsenceEleve a;
    TLienInstalle l(a);
    a.SetDureeRetardDefaut(10);
    a.SetSaisieAbsOuverteAutorisee(true);
    EXPECT_EQ(l.Lien.Copies, 2);
    // Indexes 9 to 13 record without the copy.
    a.SetConvocationAutomatiqueSurAbsence(true);
    a.SetConvocationDossierVieScolaire(false);
    a.SetMesureAbsenteismeSelonNonJustifie(false);
    a.SetSeuilDJAlerteFamille(5);
    a.SetSeuilDJAlerteAcademie(8);
    EXPECT_EQ(l.Lien.Copies, 2);
    ASSERT_EQ(l.Lien.Modifications.size(), 7u);
    EXPECT_EQ(l.Lien.Modifications[6].Index, 13);
    EXPECT_EQ(l.Lien.Modifications[6].Dictionnaire().GetInteger(QString()), 8);
}

TEST(ParametresAbsenceEleve, ModelesEnregistresParMembreEtRejeu) {
    TParametresAbsenceEleve a;
    TLienInstalle l(a);
    TypeModelesMotifInconnu m;
    a.SetModelesMotifInconnu(m);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    m.LettreTypeRetardDeMotifInconnu = 4;
    m.SMSTypeRetardDeMotifInconnu = 9;
    a.SetModelesMotifInconnu(m);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 2);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"LTR", "STR"}));

    a.SetDemiJourneeBruteBulletin(false);
    a.SetReglementAbsenceAuto(true);
    a.SetPriseEnCompteCoursCalculDansDJ(true);
    a.SetAutorisationProfASupprimerAbsenceVS(true);
    a.SetSaisieAbsDElevesEnStageAutorise(true);
    a.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
    a.SetSeuilDJAlerteFamille(-1);

    // The replay keeps the template numbers it does not name.
    TParametresAbsenceEleve copie;
    TypeModelesMotifInconnu autres;
    autres.LettreTypeAbsenceDeMotifInconnu = 2;
    copie.SetModelesMotifInconnu(autres);
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.LettreTypeAbsenceDeMotifInconnu(), 2u);
    EXPECT_EQ(copie.LettreTypeRetardDeMotifInconnu(), 4u);
    EXPECT_EQ(copie.SMSTypeRetardDeMotifInconnu(), 9u);
    EXPECT_FALSE(copie.DemiJourneeBruteBulletin());
    EXPECT_TRUE(copie.ReglementAbsenceAuto());
    EXPECT_TRUE(copie.PriseEnCompteCoursCalculDansDJ());
    EXPECT_TRUE(copie.AutorisationProfASupprimerAbsenceVS());
    EXPECT_TRUE(copie.SaisieAbsDElevesEnStageAutorise());
    EXPECT_TRUE(copie.PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
    EXPECT_EQ(copie.SeuilDJAlerteFamille(), -1);
}

TEST(ParametresAbsenceEleve, PriseEnCompteAbsStageSelonLOption) {
    bool& option = OptionsAmberon().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences;
    const bool avant = option;
    TParametresAbsenceEleve a;
    struct Cas {
        bool option, drapeau, attendu;
    };
    for (const Cas& c : {Cas{false, false, true}, Cas{false, true, true}, Cas{true, false, false}, Cas{true, true, true}}) {
        option = c.option;
        a.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(c.drapeau);
        EXPECT_EQ(a.PriseEnCompteAbsStageEffective(), c.attendu) << c.option << c.drapeau;
    }
    option = avant;
}

TEST(ParametresDEP, JoursDeFermetureEtRejeu) {
    TParametresDEP d;
    TLienInstalle l(d);
    const TDateTime jour = EncodeDate(2024, 11, 4);
    d.SetJourFermeture(ApresMidi, jour, true);
    d.SetJourFermeture(ApresMidi, jour, true); // recorded again
    EXPECT_EQ(l.Lien.Copies, 2);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"DJ", "JO", "OA"}));
    EXPECT_EQ(d.JoursFermeture().Dates()[ApresMidi].Count(), 1);
    d.SetJourFermeture(Matin, jour + 1, true);
    d.SetJourFermeture(Matin, jour + 1, false);
    EXPECT_EQ(d.JoursFermeture().Dates()[Matin].Count(), 0);
    d.SetSeuilDEP(TypeDuree(0.5 / 24));
    d.SetNbDemiJourneesOuvrees(300);

    TParametresDEP copie;
    l.Lien.Rejouer(copie);
    EXPECT_TRUE(copie.JoursFermeture().Dates()[ApresMidi].Contains(jour));
    EXPECT_EQ(copie.JoursFermeture().Dates()[Matin].Count(), 0);
    EXPECT_DOUBLE_EQ(copie.GetSeuilDEP().FValeur, 0.5 / 24);
    EXPECT_EQ(copie.NbDemiJourneesOuvrees(), 300);

    // Assigning the lists copies them and records nothing.
    l.Lien.Vider();
    d.AffecterJoursFermeture(copie.JoursFermeture());
    EXPECT_EQ(l.Lien.Copies, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());
}

} // namespace
} // namespace vsm
