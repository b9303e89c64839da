// The stored forms of the letters sent: the layout of each file, the persons
// translated by their kind, the former person kinds of files before 20, and
// the letters of grades files before 12 rebuilt from their template.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_LettreEnvoyee.h"
#include "model/stored/NetTableAmb_LettreType.h"
#include "model/tables/TableAmb_LettreEnvoyee.h"
#include "model/tables/TableAmb_LettreType.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace vsm {
namespace {

using essai::V;

const QString GenreInexistant = QStringLiteral("Genre destinataire inexistant !");

class NetLettresEnvoyees : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetLettresEnvoyees() {
        FProfesseur = FArticles.Professeur(QStringLiteral("Martin"));
        FEleve = FArticles.Eleve(QStringLiteral("Durand"));
        FPersonnel = FArticles.Personnel(QStringLiteral("Petit"));
        TypeMaitreDeStage m;
        m.Ident = 4242;
        m.Nom = QStringLiteral("Leroy");
        FMaitreDeStage = FBase.TableDeNom("MaitreDeStage")->AjouterArticle(&m);
    }

    TXiLettreTypeCP& Lettres() { return FBase.Xi<TXiLettreTypeCP>(); }
    TXiFichierExterne& Fichiers() { return FBase.Xi<TXiFichierExterne>(); }
    uint32_t IdentDe(const char* ATable, uint32_t ANumero) { return FBase.TableDeNom(ATable)->IdentDeNumero(ANumero); }

    uint32_t Fichier(uint32_t AGenre, const QString& AChemin) {
        TypeFichierExterne f;
        Fichiers().InitialiserArticle(f);
        f.Genre = AGenre;
        f.CheminRelatif = AChemin;
        return Fichiers().Creer(f);
    }

public:
    uint32_t FProfesseur = 0, FEleve = 0, FPersonnel = 0, FMaitreDeStage = 0;
};

TEST_F(NetLettresEnvoyees, TheLayoutOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const std::type_info* Classe; // null: not stored
    };
    const Cas cas[] = {
        {POV_KORVANE, {11}, &typeid(TNetLettreEnvoyeeKORAvant12_0_0)},
        {POV_KORVANE, {19}, &typeid(TNetLettreEnvoyeeKORAvant20_0_0)},
        {POV_TEV, {18}, &typeid(TNetLettreEnvoyeeTEVAvant20_0_0)},
        {POV_AMBERON, {19, 5}, nullptr},
        {POV_SN, {5}, &typeid(TNetLettreEnvoyee)},
        {POV_TEV, {21}, &typeid(TNetLettreEnvoyee)},
        {POV_AMBERON, {20, 0, 0, 0}, &typeid(TNetLettreEnvoyee)},
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(u"LETTREENVOYEE");
        const std::string quoi = std::to_string(c.Produit) + " v" + std::to_string(c.Version[0]);
        if (!c.Classe) {
            EXPECT_EQ(net, nullptr) << quoi;
            continue;
        }
        ASSERT_NE(net, nullptr) << quoi;
        EXPECT_EQ(typeid(*net), *c.Classe) << quoi;
    }
}

TEST_F(NetLettresEnvoyees, ThePersonsAreTranslatedByTheirKind) {
    Instancier(POV_KORVANE, V({23, 0, 0, 0}));
    auto* net = dynamic_cast<TNetLettreEnvoyee*>(Net(u"LETTREENVOYEE"));
    ASSERT_NE(net, nullptr);
    const uint32_t archive = Fichier(3, QStringLiteral("lettre.rtf"));
    TypeLettreEnvoyeeCP l;
    FBase.Xi<TXiLettreEnvoyeeCP>().InitialiserArticle(l);
    l.Ident = 9;
    l._GenreDestinataire = GIM_MaitreDeStage;
    l.NumeroDestinataire = FMaitreDeStage;
    l._GenreCible = GIM_Eleve;
    l.NumeroCible = FEleve;
    l.NumeroFichierExterne = archive;
    l.Media = MediaLettreEnvoyee(MLE_Courriel);
    TypeNetLettreEnvoyeeCP s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(l, s, e, 0, GenreConversionModification);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(s.IdentDestinataire, 4242u);
    EXPECT_EQ(s.IdentCible, IdentDe("Eleve", FEleve));
    EXPECT_EQ(s.IdentFichierExterne, Ident<TXiFichierExterne>(archive));

    TypeLettreEnvoyeeCP lu;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(lu.NumeroDestinataire, FMaitreDeStage);
    EXPECT_EQ(lu.NumeroCible, FEleve);
    EXPECT_EQ(lu.Media, MediaLettreEnvoyee(MLE_Courriel));

    // The education authority has no table: nothing to translate, no error.
    s._GenreDestinataire = GIM_Academie;
    s._GenreCible = GIM_Academie;
    s.IdentDestinataire = 12;
    s.IdentCible = 13;
    lu = TypeLettreEnvoyeeCP();
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(lu.NumeroDestinataire, 0u);
    EXPECT_EQ(lu.NumeroCible, 0u);

    // An unknown person gives 0 and an error; the letter is still read.
    s._GenreCible = GIM_Eleve;
    s.IdentCible = 999999;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(lu.NumeroCible, 0u);
    EXPECT_EQ(Messages(e).size(), 1);
}

TEST_F(NetLettresEnvoyees, FilesBefore20KeepTheirFormerPersonKinds) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        int32_t Genre;
        TypeGenreIndividuMessage GenreLu;
        uint32_t NetLettresEnvoyees::*Personne; // null: no person
        bool Erreur;
    };
    const Cas cas[] = {
        {POV_KORVANE, {19}, 5, GIM_MaitreDeStage, &NetLettresEnvoyees::FMaitreDeStage, false},
        {POV_TEV, {18}, 5, GIM_MaitreDeStage, nullptr, true},
        {POV_KORVANE, {17}, 4, GIM_Personnel, &NetLettresEnvoyees::FPersonnel, false},
        {POV_KORVANE, {16}, 3, GIM_Personnel, nullptr, true},
        {POV_TEV, {15}, 3, GIM_Personnel, &NetLettresEnvoyees::FProfesseur, false},
        {POV_TEV, {14}, 4, GIM_Personnel, nullptr, false},
        {POV_TEV, {13}, 0, GIM_Professeur, &NetLettresEnvoyees::FProfesseur, false},
        {POV_KORVANE, {15}, 9, GIM_Professeur, nullptr, true},
    };
    const uint32_t archive = Fichier(3, QStringLiteral("l.rtf"));
    // The chairmen of the timetable's councils, as their own table left them.
    Convertisseurs().AjouterTranslateurCardinal(QStringLiteral("PresidentConseilTEVAvantAmberon"));
    Convertisseurs().AjouterTranslation(QStringLiteral("PresidentConseilTEVAvantAmberon"), 77, FProfesseur);
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        const uint32_t ident = c.Genre == 3 || (c.Genre == 4 && c.Produit == POV_TEV) ? 77
                               : c.Personne == &NetLettresEnvoyees::FMaitreDeStage    ? 4242
                               : c.Personne == &NetLettresEnvoyees::FPersonnel        ? IdentDe("Personnel", FPersonnel)
                                                                               : IdentDe("Professeur", FProfesseur);
        TypeLettreEnvoyeeCP lu;
        IPtr<IErreur> e;
        const std::string quoi = std::to_string(c.Produit) + " genre " + std::to_string(c.Genre);
        auto lire = [&](auto& AStocke) {
            AStocke.Ident = 3;
            AStocke._GenreDestinataire = c.Genre;
            AStocke.IdentDestinataire = ident;
            AStocke._GenreCible = c.Genre;
            AStocke.IdentCible = ident;
            AStocke.IdentFichierExterne = Ident<TXiFichierExterne>(archive);
            Net(u"LETTREENVOYEE")->ConvertirDepuisStockage(&AStocke, &lu, e, false);
        };
        if (c.Produit == POV_TEV) {
            TypeNetLettreEnvoyeeCPTEVAvant20_0_0 s;
            s.ProduitEnvoyeur = 0x0102;
            lire(s);
            EXPECT_EQ(lu.ProduitEnvoyeur, POV_TEV) << quoi;
        } else {
            TypeNetLettreEnvoyeeCPKORAvant20_0_0 s;
            lire(s);
        }
        EXPECT_EQ(lu._GenreDestinataire, int32_t(c.GenreLu)) << quoi;
        EXPECT_EQ(lu._GenreCible, int32_t(c.GenreLu)) << quoi;
        EXPECT_EQ(lu.NumeroDestinataire, c.Personne ? this->*c.Personne : 0u) << quoi;
        EXPECT_EQ(lu.NumeroCible, c.Personne ? this->*c.Personne : 0u) << quoi;
        EXPECT_EQ(Messages(e).contains(GenreInexistant), c.Erreur) << quoi;
        EXPECT_EQ(lu.NumeroFichierExterne, archive) << quoi;
        EXPECT_EQ(lu.Media, MediaLettreEnvoyee(MLE_Lettre)) << quoi;
    }
}

TEST_F(NetLettresEnvoyees, OldestGradesFilesRebuildTheLetterFromItsTemplate) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = dynamic_cast<TNetLettreEnvoyeeKORAvant12_0_0*>(Net(u"LETTREENVOYEE"));
    ASSERT_NE(net, nullptr);
    TypeLettreTypeCP t;
    Lettres().InitialiserArticle(t);
    t.Libelle = QStringLiteral("Retenue");
    t._Categorie = CM_Retenue;
    t._GenreDestinataire = GIM_Responsable;
    t.NumeroFichierExterne = Fichier(2, QStringLiteral("RETENUE.COU"));
    const uint32_t modele = Lettres().Creer(t);

    struct Cas {
        uint16_t Genre;
        uint32_t NetLettresEnvoyees::*Personne;
        uint32_t IdentModele;
        uint16_t Categorie;
        TypeGenreIndividuMessage Cible;
        TypeCategorieMessage CategorieLue;
        TypeGenreIndividuMessage Destinataire;
        const char16_t* Libelle;
        bool DestinataireEstCible;
    };
    const uint32_t identModele = Ident<TXiLettreTypeCP>(modele);
    const Cas cas[] = {
        {0, &NetLettresEnvoyees::FEleve, identModele, 0, GIM_Eleve, CM_Retenue, GIM_Responsable, u"Retenue", false},
        {0, &NetLettresEnvoyees::FEleve, 0, 22, GIM_Eleve, CM_Infirmerie, GIM_Responsable, u"", false},
        {0, &NetLettresEnvoyees::FEleve, 0, 3, GIM_Eleve, CM_Devoir, GIM_Eleve, u"", false},
        {0, &NetLettresEnvoyees::FEleve, 0, 12, GIM_Eleve, CM_Divers, GIM_Eleve, u"", false},
        {4, &NetLettresEnvoyees::FPersonnel, 0, 0, GIM_Personnel, CM_Divers, GIM_Personnel, u"", true},
        {3, &NetLettresEnvoyees::FMaitreDeStage, 0, 0, GIM_MaitreDeStage, CM_MaitreDeStageSansEleve, GIM_MaitreDeStage,
         u"", true},
        {1, &NetLettresEnvoyees::FProfesseur, 0, 0, GIM_Professeur, CM_Divers, GIM_Professeur, u"", true},
    };
    for (const Cas& c : cas) {
        TypeNetLettreEnvoyeeCPKORAvant12_0_0 s;
        s.Ident = 8;
        s.GenreRessource = c.Genre;
        s.IdentRessource = c.Personne == &NetLettresEnvoyees::FEleve           ? IdentDe("Eleve", FEleve)
                           : c.Personne == &NetLettresEnvoyees::FPersonnel     ? IdentDe("Personnel", FPersonnel)
                           : c.Personne == &NetLettresEnvoyees::FMaitreDeStage ? 4242
                                                                               : IdentDe("Professeur", FProfesseur);
        s.Date = 45000.5;
        s.IdentLettreType = c.IdentModele;
        s.Commentaire = QStringLiteral("M. et Mme Durand");
        s.NomFichierArchive = QStringLiteral("  archives/l1.rtf ");
        s.CategorieCourrier = c.Categorie;
        TypeLettreEnvoyeeCP lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        const std::string quoi = std::to_string(c.Genre) + "/" + std::to_string(c.Categorie);
        EXPECT_EQ(e, nullptr) << quoi;
        EXPECT_EQ(lu._GenreCible, int32_t(c.Cible)) << quoi;
        EXPECT_EQ(lu.NumeroCible, this->*c.Personne) << quoi;
        EXPECT_EQ(lu._Categorie, int32_t(c.CategorieLue)) << quoi;
        EXPECT_EQ(lu._GenreDestinataire, int32_t(c.Destinataire)) << quoi;
        EXPECT_EQ(lu.LibelleLettreType, QString::fromUtf16(c.Libelle)) << quoi;
        EXPECT_EQ(lu.NumeroLettreType, c.IdentModele ? modele : 0u) << quoi;
        if (c.DestinataireEstCible) {
            EXPECT_EQ(lu.NumeroDestinataire, lu.NumeroCible) << quoi;
        } else {
            EXPECT_EQ(lu.NumeroDestinataire, 0u) << quoi;
            EXPECT_EQ(lu.NomDestinataire, QStringLiteral("M. et Mme Durand")) << quoi;
        }
        EXPECT_EQ(lu.DateEnvoi, 45000.5);
        EXPECT_EQ(lu.ProduitEnvoyeur, POV_KORVANE);
        EXPECT_EQ(lu.Media, MediaLettreEnvoyee(MLE_Lettre));
        ASSERT_NE(lu.NumeroFichierExterne, 0u);
        EXPECT_EQ(Fichiers().Contenu(lu.NumeroFichierExterne)->Genre, 3u);
        EXPECT_EQ(Fichiers().Contenu(lu.NumeroFichierExterne)->CheminRelatif, QStringLiteral("archives/l1.rtf"));
    }

    // An archive that cannot be recorded drops the letter.
    TypeNetLettreEnvoyeeCPKORAvant12_0_0 s;
    s.Ident = 9;
    s.NomFichierArchive = QStringLiteral("../../l.rtf");
    TypeLettreEnvoyeeCP lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_NE(Supports<IAbandonLectureArticle>(e.get()), nullptr);
}

} // namespace
} // namespace vsm
