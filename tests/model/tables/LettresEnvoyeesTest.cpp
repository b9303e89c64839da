// Sent letters: lookups by addressee and by person concerned (kind and number
// compared together), by day of sending, the checks of the addressee and the
// person concerned against the table of their kind, and the letter templates
// they keep from being removed.

#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_LettreEnvoyee.h"
#include "model/tables/TableAmb_LettreType.h"
#include "model/tables/TableAmb_Profession.h"
#include "model/tables/TableAmb_Situation.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

// Two kinds with a table of their own, standing for the teachers' and the
// staff's (small tables whose articles need nothing else); the education
// authority has none.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    std::vector<TXiClientServeur_*> tables(9, nullptr);
    tables[GIM_Professeur] = ABase.Table("Profession");
    tables[GIM_Personnel] = ABase.Table("Situation");
    AAssoc.Declarer(&TypeInfoTypeGenreIndividuMessage, tables);
}

class LettresEnvoyees : public ::testing::Test {
protected:
    TXiLettreEnvoyee& Table() { return FBase.Xi<TXiLettreEnvoyee>("LettreEnvoyeeCP"); }
    TXiLettreType& Modeles() { return FBase.Xi<TXiLettreType>("LettreTypeCP"); }

    uint32_t Professeur(const QString& ANom) {
        TypeProfession p;
        p.LibelleLong = ANom;
        return FBase.Xi<TXiProfession>("Profession").Creer(p);
    }
    uint32_t Personnel(const QString& ANom) {
        TypeSituation s;
        s.LibelleLong = ANom;
        return FBase.Xi<TXiSituation>("Situation").Creer(s);
    }
    uint32_t Modele(const QString& ALibelle) {
        TypeFichierExterne f;
        f.Genre = GenreFichierExterneLettresTypes;
        f.CheminRelatif = ALibelle + QStringLiteral(".rtf");
        TypeLettreTypeCP l;
        Modeles().InitialiserArticle(l);
        l.Libelle = ALibelle;
        l.NumeroFichierExterne = FBase.Xi<TXiFichierExterne>("FichierExterne").Creer(f);
        return Modeles().Creer(l);
    }
    static TypeLettreEnvoyeeCP Lettre(TypeGenreIndividuMessage AGenreDestinataire, uint32_t ADestinataire,
                                      TypeGenreIndividuMessage AGenreCible = GIM_Academie, uint32_t ACible = 0,
                                      TDateTime ADate = 0) {
        TypeLettreEnvoyeeCP l;
        l._GenreDestinataire = AGenreDestinataire;
        l.NumeroDestinataire = ADestinataire;
        l._GenreCible = AGenreCible;
        l.NumeroCible = ACible;
        l.DateEnvoi = ADate;
        return l;
    }

    essai::TBaseDeclaree FBase{TablesAmb(), {{"TParametresContact", nullptr}}, DeclarerGenres};
};

TEST_F(LettresEnvoyees, LaLettreVideEstAcceptee) {
    TypeLettreEnvoyeeCP l;
    Table().InitialiserArticle(l);
    EXPECT_EQ(l._GenreDestinataire, 0);
    EXPECT_EQ(l.ProduitEnvoyeur, POV_NONASSIGNE);
    EXPECT_EQ(l.Media, 0);
    const uint32_t n = Table().Creer(l);
    EXPECT_TRUE(Table().EstSupprimable(n));
}

TEST_F(LettresEnvoyees, DestinataireEtCibleSontLusAvecLeurGenre) {
    const uint32_t prof = Professeur(QStringLiteral("DURAND"));
    const uint32_t personnel = Personnel(QStringLiteral("MARTIN"));
    ASSERT_EQ(prof, personnel); // the same number in two tables of different kinds
    const uint32_t auProf = Table().Creer(Lettre(GIM_Professeur, prof, GIM_Personnel, personnel));
    const uint32_t auPersonnel = Table().Creer(Lettre(GIM_Personnel, personnel, GIM_Professeur, prof));
    const uint32_t aLAcademie = Table().Creer(Lettre(GIM_Academie, prof));

    TCardinalDynArray n;
    Table().GetNumerosParDestinataire(prof, GIM_Professeur, n);
    EXPECT_EQ(Vecteur(n), std::vector<uint32_t>{auProf});
    Table().GetNumerosParDestinataire(personnel, GIM_Personnel, n);
    EXPECT_EQ(Vecteur(n), std::vector<uint32_t>{auPersonnel});
    Table().GetNumerosParDestinataire(prof, GIM_Academie, n);
    EXPECT_EQ(Vecteur(n), std::vector<uint32_t>{aLAcademie});
    Table().GetNumerosParDestinataire(prof, GIM_Responsable, n);
    EXPECT_TRUE(n.empty());
    Table().GetNumerosParCible(prof, GIM_Professeur, n);
    EXPECT_EQ(Vecteur(n), std::vector<uint32_t>{auPersonnel});
    Table().GetNumerosParCible(personnel, GIM_Personnel, n);
    EXPECT_EQ(Vecteur(n), std::vector<uint32_t>{auProf});
    EXPECT_EQ(TXiLettreEnvoyee::GetGenreCible(*Table().Contenu(auProf)), GIM_Personnel);
}

TEST_F(LettresEnvoyees, ReferencesParGenre) {
    const uint32_t prof = Professeur(QStringLiteral("DURAND"));
    struct Cas {
        const char* nom;
        TypeLettreEnvoyeeCP lettre;
        bool acceptee;
    };
    const Cas cas[] = {
        {"teacher", Lettre(GIM_Professeur, prof), true},
        {"no teacher of that number", Lettre(GIM_Professeur, prof + 5), false},
        {"no addressee", Lettre(GIM_Professeur, 0), true},
        {"education authority, any number", Lettre(GIM_Academie, 4242), true},
        {"person concerned missing", Lettre(GIM_Academie, 1, GIM_Professeur, prof + 5), false},
        {"staff member missing", Lettre(GIM_Personnel, prof), false},
    };
    for (const Cas& c : cas) {
        if (c.acceptee)
            EXPECT_NO_THROW(Table().Creer(c.lettre)) << c.nom;
        else
            EXPECT_THROW(Table().Creer(c.lettre), EExceptionReferencementInvalide) << c.nom;
    }
    // The teacher a letter names can no longer be removed.
    EXPECT_THROW(FBase.Xi<TXiProfession>("Profession").Supprimer(prof), EExceptionReferencementArticleSurSuppression);
}

TEST_F(LettresEnvoyees, LettresDUnJour) {
    const uint32_t prof = Professeur(QStringLiteral("DURAND"));
    const TDateTime jour = EncodeDate(2026, 3, 12);
    const uint32_t matin = Table().Creer(Lettre(GIM_Academie, 0, GIM_Professeur, prof, jour + 0.25));
    const uint32_t minuit = Table().Creer(Lettre(GIM_Academie, 0, GIM_Professeur, prof, jour));
    Table().Creer(Lettre(GIM_Academie, 0, GIM_Professeur, prof, jour + 1.1));
    Table().Creer(Lettre(GIM_Academie, 0, GIM_Personnel, 0, jour + 0.5));

    TypeEnsembleCardinal n;
    Table().GetNumerosParCibleEtJour(prof, GIM_Professeur, n, jour);
    EXPECT_EQ(n.Count(), 2);
    EXPECT_TRUE(n.Contains(matin));
    EXPECT_TRUE(n.Contains(minuit));
    Table().GetNumerosParCibleEtJour(prof, GIM_Professeur, n, jour + 0.25);
    EXPECT_EQ(n.Count(), 0);
}

TEST_F(LettresEnvoyees, LeModeleNommeNePeutEtreSupprime) {
    const uint32_t modele = Modele(QStringLiteral("Convocation"));
    TypeLettreEnvoyeeCP l = Lettre(GIM_Academie, 0);
    l.NumeroLettreType = modele;
    l.LibelleLettreType = QStringLiteral("Convocation");
    const uint32_t envoyee = Table().Creer(l);
    TCardinalDynArray n;
    Table().GetNumerosParNumeroLettreType(modele, n);
    EXPECT_EQ(Vecteur(n), std::vector<uint32_t>{envoyee});

    EXPECT_THROW(Modeles().Supprimer(modele), EExceptionReferencementArticleSurSuppression);
    l.NumeroLettreType = 0;
    Table().Modifier(envoyee, l);
    EXPECT_NO_THROW(Modeles().Supprimer(modele));
    EXPECT_EQ(Table().Contenu(envoyee)->LibelleLettreType, QStringLiteral("Convocation"));

    l.NumeroLettreType = modele + 10;
    EXPECT_THROW(Table().Creer(l), EExceptionReferencementInvalide);
}

TEST(LettreEnvoyee, NomFichierDeLibelle) {
    const std::pair<const char*, const char*> cas[] = {
        {"Convocation conseil", "Convocation conseil"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a:b*c?", "a_b_c_"},
        {"..", "__"},
        {"", "_"},
    };
    for (const auto& [libelle, attendu] : cas) {
        QString nom;
        TXiLettreEnvoyeeCP::NomFichierDeLibelle(QString::fromUtf8(libelle), nom);
        EXPECT_EQ(nom, QString::fromUtf8(attendu)) << libelle;
    }
}

TEST(MediaLettreEnvoyee, Ensemble) {
    const TypeMediaLettreEnvoyee les2 = MediaLettreEnvoyee(MLE_Lettre) | MediaLettreEnvoyee(MLE_Courriel);
    EXPECT_TRUE(ContientMedia(les2, MLE_Courriel));
    EXPECT_FALSE(ContientMedia(MediaLettreEnvoyee(MLE_Lettre), MLE_Courriel));
}

} // namespace
} // namespace vsm
