// Reading the school holidays of a zone from "vacances.xml": which holidays
// belong to the reference year, how they are clipped, the first and last day
// of classes they give, and damaged or missing files.

#include "model/settings/RecuperateurDatesAnneeScolaireZone.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace vsm {
namespace {

// Zone A for 2024-2025 with the summers around it; zone B with only two
// holidays in that year; Caledonia, whose year is the calendar year.
const char* const Calendrier = R"(<?xml version="1.0" encoding="UTF-8"?>
<calendrier>
  <zone libelle="A">
    <vacances debut="2023-07-08" fin="2023-09-04"/>
    <vacances debut="2024-07-06" fin="2024-09-02"/>
    <vacances debut="2024-10-19" fin="2024-11-04"/>
    <vacances debut="2024-12-21" fin="2025-01-06"/>
    <vacances debut="2025-02-22" fin="2025-03-10"/>
    <vacances debut="2025-04-19" fin="2025-05-05"/>
    <vacances debut="2025-07-05" fin="2025-09-01"/>
    <vacances debut="2025-10-18" fin="2025-11-03"/>
  </zone>
  <zone libelle="B">
    <vacances debut="2024-07-06" fin="2024-09-02"/>
    <vacances debut="2025-07-05" fin="2025-09-01"/>
  </zone>
  <zone libelle="Calédonie">
    <vacances debut="2023-12-16" fin="2024-02-19"/>
    <vacances debut="2024-12-14" fin="2025-02-17"/>
    <vacances debut="2025-04-05" fin="2025-04-22"/>
    <vacances debut="2025-05-31" fin="2025-06-16"/>
    <vacances debut="2025-08-02" fin="2025-08-18"/>
    <vacances debut="2025-12-13" fin="2026-02-16"/>
  </zone>
</calendrier>
)";

class RecuperateurVacances : public ::testing::Test {
protected:
    QString Poser(const QByteArray& AContenu) {
        const QString chemin = FDossier.filePath("vacances.xml");
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
        return chemin;
    }
    QTemporaryDir FDossier;
};

TypeIntervalDateTime Intervalle(TDateTime ADebut, TDateTime AFin) {
    TypeIntervalDateTime i;
    i.Initialiser(ADebut, AFin);
    return i;
}

TEST_F(RecuperateurVacances, ZoneMetropolitaine) {
    const QString fichier = Poser(Calendrier);
    TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneA, EncodeDate(2025, 8, 30), EncodeDate(2024, 9, 1),
                                          fichier);
    EXPECT_EQ(r.AnneePourCalcul(), 2024);
    ASSERT_TRUE(r.LesVacancesScolairesSontDefinies());
    const std::vector<TypeIntervalDateTime> attendu{
        Intervalle(EncodeDate(2024, 7, 31), EncodeDate(2024, 9, 2)), // starts before August: clipped
        Intervalle(EncodeDate(2024, 10, 19), EncodeDate(2024, 11, 4)),
        Intervalle(EncodeDate(2024, 12, 21), EncodeDate(2025, 1, 6)),
        Intervalle(EncodeDate(2025, 2, 22), EncodeDate(2025, 3, 10)),
        Intervalle(EncodeDate(2025, 4, 19), EncodeDate(2025, 5, 5)),
        Intervalle(EncodeDate(2025, 7, 5), EncodeDate(2025, 8, 31)), // ends after August: clipped
    };
    EXPECT_EQ(r.Vacances(), attendu);
    EXPECT_EQ(r.GetDateDebutAnneeScolaire(), EncodeDate(2024, 9, 2));
    EXPECT_EQ(r.GetDateFinAnneeScolaire(), EncodeDate(2025, 7, 5));
    const std::vector<TypeIntervalDateTime> feries = r.GetVacancesFeries();
    ASSERT_EQ(feries.size(), attendu.size());
    EXPECT_EQ(feries[1], Intervalle(EncodeDate(2024, 10, 20), EncodeDate(2024, 11, 3)));
}

TEST_F(RecuperateurVacances, AnneeDeReference) {
    const QString fichier = Poser(Calendrier);
    struct Cas {
        TypeZoneDeVacances zone;
        TDateTime limite, depart;
        int annee;
    };
    const Cas cas[] = {
        {TypeZoneDeVacances::ZoneA, 0, EncodeDate(2024, 9, 1), 2024},
        {TypeZoneDeVacances::ZoneA, EncodeDate(2024, 8, 1), EncodeDate(2024, 9, 1), 2023},
        {TypeZoneDeVacances::ZoneA, EncodeDate(2024, 8, 2), EncodeDate(2024, 9, 1), 2024},
        {TypeZoneDeVacances::ZoneCaledonie, 0, EncodeDate(2024, 12, 20), 2025},
        {TypeZoneDeVacances::ZoneCaledonie, 0, EncodeDate(2024, 6, 20), 2024},
        {TypeZoneDeVacances::ZoneCaledonie, 0, EncodeDate(2024, 7, 2), 2024}, // 183 days each way: not nearer
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TRecuperateurDatesAnneeScolaireZone(c.zone, c.limite, c.depart, fichier).AnneePourCalcul(), c.annee)
            << c.depart;
}

TEST_F(RecuperateurVacances, ZoneAnneeCivileAustrale) {
    const QString fichier = Poser(Calendrier);
    TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneCaledonie, 0, EncodeDate(2024, 12, 20), fichier);
    ASSERT_EQ(r.Vacances().size(), 5u); // the holidays ending in February 2024 are too early
    EXPECT_EQ(r.Vacances().front(), Intervalle(EncodeDate(2024, 12, 14), EncodeDate(2025, 2, 17)));
    EXPECT_EQ(r.Vacances().back(), Intervalle(EncodeDate(2025, 12, 13), EncodeDate(2026, 1, 31)));
    EXPECT_EQ(r.GetDateDebutAnneeScolaire(), EncodeDate(2025, 2, 17));
    EXPECT_EQ(r.GetDateFinAnneeScolaire(), EncodeDate(2025, 12, 13));
}

TEST_F(RecuperateurVacances, SansVacancesDefinies) {
    const QString fichier = Poser(Calendrier);
    const TDateTime depart = EncodeDate(2024, 9, 1);
    for (TypeZoneDeVacances zone : {TypeZoneDeVacances::ZoneB,     // two holidays only
                                    TypeZoneDeVacances::ZoneCorse, // absent from the file
                                    TypeZoneDeVacances::ZoneNulle}) {
        TRecuperateurDatesAnneeScolaireZone r(zone, 0, depart, fichier);
        EXPECT_FALSE(r.LesVacancesScolairesSontDefinies()) << NomZoneDeVacances(zone).toStdString();
        EXPECT_EQ(r.GetDateDebutAnneeScolaire(), 0);
        EXPECT_EQ(r.GetDateFinAnneeScolaire(), 0);
    }
    TRecuperateurDatesAnneeScolaireZone absent(TypeZoneDeVacances::ZoneA, 0, depart, FDossier.filePath("absent.xml"));
    EXPECT_FALSE(absent.LesVacancesScolairesSontDefinies());
}

TEST_F(RecuperateurVacances, FichierEndommage) {
    const QByteArray fichiers[] = {
        // not well-formed
        "<calendrier><zone libelle=\"A\"><vacances debut=\"2024-10-19\"",
        // a DTD with an external entity is never loaded
        "<?xml version=\"1.0\"?><!DOCTYPE calendrier [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<calendrier><zone libelle=\"A\"><vacances debut=\"&x;\" fin=\"2024-11-04\"/></zone></calendrier>",
        // dates that are not numbers
        "<calendrier><zone libelle=\"A\"><vacances debut=\"2024-10-19\" fin=\"2024-xx-04\"/></zone></calendrier>",
        "<calendrier><zone libelle=\"A\"><vacances debut=\"2024-10-19\"/></zone></calendrier>",
        "<calendrier><zone libelle=\"A\"><vacances debut=\"2024-10\" fin=\"2024-11-04\"/></zone></calendrier>",
        // a month that does not exist
        "<calendrier><zone libelle=\"A\"><vacances debut=\"2024-10-19\" fin=\"2024-13-04\"/></zone></calendrier>",
    };
    for (const QByteArray& contenu : fichiers) {
        const QString fichier = Poser(contenu);
        EXPECT_THROW(TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances::ZoneA, 0, EncodeDate(2024, 9, 1), fichier),
                     EConvertError)
            << contenu.toStdString();
    }
}

} // namespace
} // namespace vsm
