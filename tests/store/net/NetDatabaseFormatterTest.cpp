// The renames of old block names that the layouts of the product family apply
// while a file of an older version is read.

#include "store/net/NetDatabaseFormatter.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

TypeVersion Version(uint8_t APremier) { return TypeVersion({APremier, 0, 0, 0}, QString()); }

constexpr TClasseNetDatabaseFormatter ClasseKor =
    ClasseNetDatabaseFormatter("TNetFormatterKorEssai", 0x0B46, 3, true, &TraductionNomsNetDonneeKor);
constexpr TClasseNetDatabaseFormatter ClasseSansTraduction =
    ClasseNetDatabaseFormatter("TNetFormatterSansTraduction", 0x4E56, 3, true);

} // namespace

TEST(TraductionNomsNetDonnee, OldNamesAreRenamedBelowTheirVersion) {
    struct TCas {
        TypeTraductionNomNetDonnee Traduction;
        const char* Nom;
        uint8_t Version;
        const char* Attendu;
    };
    const TCas cas[] = {
        // Grades product: before 12, then before 20 (the second list wins).
        {&TraductionNomsNetDonneeKor, "periode", 11, "PERIODENOTATION"},
        {&TraductionNomsNetDonneeKor, "periode", 12, "periode"},
        {&TraductionNomsNetDonneeKor, "Classe", 11, "CLASSE"},
        {&TraductionNomsNetDonneeKor, "SMS", 11, "SMSENVOYE"},
        {&TraductionNomsNetDonneeKor, "LIEU", 11, "LIEUKORAVANTAMBERON"},
        {&TraductionNomsNetDonneeKor, "LIEU", 19, "LIEUKORAVANTAMBERON"},
        {&TraductionNomsNetDonneeKor, "LIEU", 20, "LIEU"},
        {&TraductionNomsNetDonneeKor, "ELEVE", 5, "ELEVE"},
        // Timetable product: before 20.
        {&TraductionNomsNetDonneeTEV, "PRESIDENTCONSEIL", 19, "PRESIDENTCONSEILTEVAVANTAMBERON"},
        {&TraductionNomsNetDonneeTEV, "relationabsenceprof", 15, "RELATIONABSENCERESSOURCEPROF"},
        {&TraductionNomsNetDonneeTEV, "PRESIDENTCONSEIL", 20, "PRESIDENTCONSEIL"},
        {&TraductionNomsNetDonneeTEV, "PERIODE", 10, "PERIODE"},
        // Platform base: before 23.
        {&TraductionNomsNetDonneeAmb, "OBSERVATIONPROFESSEURELEVE", 22, "OBSERVATIONINDIVIDUELEVE"},
        {&TraductionNomsNetDonneeAmb, "RELATIONOBSERVATIONPROFESSEUR", 1, "RELATIONOBSERVATIONINDIVIDU"},
        {&TraductionNomsNetDonneeAmb, "OBSERVATIONPROFESSEURELEVE", 23, "OBSERVATIONPROFESSEURELEVE"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 v%2").arg(QLatin1String(c.Nom)).arg(c.Version).toStdString());
        EXPECT_EQ(c.Traduction(QString::fromLatin1(c.Nom), Version(c.Version)), QString::fromLatin1(c.Attendu));
    }
}

TEST(TraductionNomsNetDonnee, TheFormatterTranslatesThroughItsLayout) {
    auto* binaire = Creer<TBinaryFormatter>();
    IPtr<IInterface> gardeBinaire(binaire->Interface());
    for (const TClasseNetDatabaseFormatter* classe : {&ClasseKor, &ClasseSansTraduction}) {
        TNetFormatter* f = classe->CreerSurFormatter(classe, binaire);
        IPtr<IInterface> garde(f->Interface());
        IPtr<INetTranslateurNomNetDonnee> t = Supports<INetTranslateurNomNetDonnee>(f->Interface());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->TranslaterNomNetDonnee(QStringLiteral("PERIODE"), Version(11)),
                  classe == &ClasseKor ? QStringLiteral("PERIODENOTATION") : QStringLiteral("PERIODE"));
    }
}
