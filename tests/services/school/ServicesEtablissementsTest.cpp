// The establishments and the reference lists they point to: kinds of
// establishment, départements and countries, on a school base with real
// nested transactions.

#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CoordonneesMemoire.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_GenreEtablissement.h"
#include "model/tables/TableAmb_Lieu.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_RelationProfesseurEtablissementVS.h"
#include "model/tables/TableAmb_Zone.h"
#include "services/people/ImplServiceAmb_Coordonnees.h"
#include "services/people/ImplServiceAmb_CoordonneesMemoire.h"
#include "services/school/ImplServiceAmb_Departement.h"
#include "services/school/ImplServiceAmb_Etablissement.h"
#include "services/school/ImplServiceAmb_GenreEtablissement.h"
#include "services/school/ImplServiceAmb_Pays.h"
#include "services/school/ImplServiceAmb_Ville.h"
#include "services/school/ImplServiceAmb_Zone.h"
#include "services/staff/ImplServiceAmb_RelationProfesseurEtablissementVS.h"
#include "store/net/ResultatOperationTableau.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

const QString CParDefaut = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");

class ServicesEtablissements : public essai::TBaseAmbEssai, public ::testing::Test {
protected:
    ServicesEtablissements() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        CreerService<TServiceCoordonnees>(&FProxies, &FBase, nullptr);
        CreerService<TServiceCoordonneesMemoire>(&FProxies, &FBase, nullptr);
        CreerService<TServiceRelationProfesseurEtablissementVS>(&FProxies, &FBase, nullptr);
        FVilles = CreerService<TServiceVille>(&FProxies, &FBase, nullptr);
        FZones = CreerService<TServiceZone>(&FProxies, &FBase, nullptr);
        FGenres = CreerService<TServiceGenreEtablissement>(&FProxies, &FBase, nullptr);
        FDepartements = CreerService<TServiceDepartement>(&FProxies, &FBase, nullptr);
        FPays = CreerService<TServicePays>(&FProxies, &FBase, nullptr);
        FEtablissements = CreerService<TServiceEtablissement>(&FProxies, &FBase, nullptr);
    }

    template <class X>
    X& T() {
        return FBase.Xi<X>();
    }
    uint32_t Ville(const char* ALibelle, uint32_t ADepartement) {
        uint32_t n = 0;
        FVilles->Creer(QString::fromUtf8(ALibelle), ADepartement, n);
        return n;
    }
    uint32_t Adresse(uint32_t AVille, uint32_t ADepartement = 0, uint32_t APays = 0) {
        TypeCoordonnees c;
        T<TXiCoordonnees>().InitialiserArticle(c);
        c.NumeroVille = AVille;
        c.NumeroDepartement = ADepartement;
        c.NumeroPays = APays;
        return T<TXiCoordonnees>().Creer(c);
    }
    uint32_t Etablissement(const char* ANom) {
        uint32_t n = 0;
        FEtablissements->Creer(QString::fromUtf8(ANom), QString(), uint8_t(1u << UE_Eleve), n);
        return n;
    }
    TypeEtablissement LireEtablissement(uint32_t ANumero) {
        TypeEtablissement e;
        T<TXiEtablissement>().LireArticle(ANumero, e);
        return e;
    }
    TypeCoordonnees CoordonneesDe(uint32_t AEtablissement) {
        TypeCoordonnees c;
        T<TXiCoordonnees>().LireArticle(LireEtablissement(AEtablissement).NumeroCoordonnees, c);
        return c;
    }
    // The base's own establishment record naming AEtablissement.
    void EtablissementDeLaBase(uint32_t AEtablissement) {
        auto& entetes = T<TXiEntete>();
        TypeEnteteCP entete;
        entetes.InitialiserArticle(entete);
        entete.Libelle = QStringLiteral("Principal");
        entete.OrigineCreation = OCE_Pre_Principal;
        entetes.SetNumeroEntetePrincipal(entetes.Creer(entete));
        TypeEtablissementBase eb;
        T<TXiEtablissementBase>().InitialiserArticle(eb);
        eb.Rang = Et_Principal;
        eb.NumeroEtablissement = AEtablissement;
        T<TXiEtablissementBase>().Creer(eb);
    }

    essai::TProprietaireNotes FProprietaire{&FBase};
    TListeProxiesServicesInvocables FProxies;
    essai::TArticlesMinimaux FArticles;
    TServiceVille* FVilles = nullptr;
    TServiceZone* FZones = nullptr;
    TServiceGenreEtablissement* FGenres = nullptr;
    TServiceDepartement* FDepartements = nullptr;
    TServicePays* FPays = nullptr;
    TServiceEtablissement* FEtablissements = nullptr;
};

// --- Départements

TEST_F(ServicesEtablissements, ACreatedDepartementCodeIsNormalisedButNotAChangedOne) {
    struct Cas {
        const char* Saisi;
        const char* Stocke;
    };
    for (const Cas& c : {Cas{" 9 ", "009"}, Cas{"75", "075"}, Cas{"2a", "2A"}, Cas{"974", "974"}}) {
        SCOPED_TRACE(c.Saisi);
        uint32_t n = 0;
        FDepartements->Creer(QString::fromLatin1(c.Saisi), QStringLiteral("D"), n);
        TypeDepartement d;
        T<TXiDepartement>().LireArticle(n, d);
        EXPECT_EQ(d.Code, QString::fromLatin1(c.Stocke));
        FDepartements->Supprimer(n);
    }

    TypeDepartement modele;
    modele.Code = QStringLiteral("1");
    modele.Libelle = QStringLiteral("Ain");
    uint32_t ain = 0;
    FDepartements->CreerSurModele(modele, ain);
    EXPECT_EQ(modele.Code, QStringLiteral("001"));

    FDepartements->ModifierCode(ain, QStringLiteral(" 9"));
    TypeDepartement d;
    T<TXiDepartement>().LireArticle(ain, d);
    EXPECT_EQ(d.Code, QStringLiteral(" 9"));

    TypeDepartement autre = d;
    autre.Ident = d.Ident + 5;
    autre.Code = QStringLiteral("1");
    FDepartements->Modifier(ain, autre);
    EXPECT_EQ(autre.Ident, d.Ident);
    T<TXiDepartement>().LireArticle(ain, d);
    EXPECT_EQ(d.Code, QStringLiteral("1"));
    EXPECT_THROW(FDepartements->ModifierLibelle(ain + 100, QStringLiteral("X")), EExceptionArticleInexistant);
}

TEST_F(ServicesEtablissements, DeletingADepartementHandsItsTownsToTheirHomonymsOrLeavesThemWithout) {
    uint32_t rhone = 0;
    FDepartements->Creer(QStringLiteral("69"), QStringLiteral("Rhône"), rhone);
    const uint32_t lyon = Ville("Lyon", rhone);
    const uint32_t lyonSansDepartement = Ville("Lyon", 0);
    const uint32_t villeurbanne = Ville("Villeurbanne", rhone);
    const uint32_t adresseLyon = Adresse(lyon);
    const uint32_t adresseDepartement = Adresse(villeurbanne, rhone);
    TypeCoordonnees memoire;
    T<TXiCoordonneesMemoire>().InitialiserArticle(memoire);
    memoire.NumeroVille = lyon;
    const uint32_t adresseMemoire = T<TXiCoordonneesMemoire>().Creer(memoire);

    FDepartements->Supprimer(rhone);
    EXPECT_FALSE(T<TXiDepartement>().ExisteArticle(rhone));
    EXPECT_FALSE(T<TXiVille>().ExisteArticle(lyon));
    EXPECT_EQ(T<TXiCoordonnees>().GetNumeroVille(adresseLyon), lyonSansDepartement);
    T<TXiCoordonneesMemoire>().LireArticle(adresseMemoire, memoire);
    EXPECT_EQ(memoire.NumeroVille, lyonSansDepartement);
    TypeVille v;
    T<TXiVille>().LireArticle(villeurbanne, v);
    EXPECT_EQ(v.NumeroDepartement, 0u);
    TypeCoordonnees c;
    T<TXiCoordonnees>().LireArticle(adresseDepartement, c);
    EXPECT_EQ(c.NumeroDepartement, 0u);
    EXPECT_EQ(c.NumeroVille, villeurbanne);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
    EXPECT_THROW(FDepartements->Supprimer(rhone), EExceptionArticleInexistant);
}

// A town that students are born in cannot be handed over yet: the whole
// deletion is undone.
TEST_F(ServicesEtablissements, AFailedDepartementDeletionLeavesEverythingInPlace) {
    uint32_t rhone = 0, isere = 0;
    FDepartements->Creer(QStringLiteral("69"), QStringLiteral("Rhône"), rhone);
    FDepartements->Creer(QStringLiteral("38"), QStringLiteral("Isère"), isere);
    const uint32_t lyon = Ville("Lyon", rhone);
    Ville("Lyon", 0);
    const uint32_t bron = Ville("Bron", rhone);
    const uint32_t adresseLyon = Adresse(lyon, rhone);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    TypeEleve e;
    T<TXiEleve>().LireArticle(eleve, e);
    e.InfoNaissance.NumeroVilleNaissance = lyon;
    T<TXiEleve>().Modifier(eleve, e);

    EXPECT_ANY_THROW(FDepartements->Supprimer(rhone));
    EXPECT_TRUE(T<TXiDepartement>().ExisteArticle(rhone));
    EXPECT_TRUE(T<TXiVille>().ExisteArticle(lyon));
    TypeCoordonnees c;
    T<TXiCoordonnees>().LireArticle(adresseLyon, c);
    EXPECT_EQ(c.NumeroVille, lyon);
    EXPECT_EQ(c.NumeroDepartement, rhone);
    TypeVille v;
    T<TXiVille>().LireArticle(bron, v);
    EXPECT_EQ(v.NumeroDepartement, rhone);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);

    IPtr<IResultat> r = FDepartements->SupprimerTableau({rhone, isere}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(T<TXiDepartement>().ExisteArticle(rhone));
    EXPECT_FALSE(T<TXiDepartement>().ExisteArticle(isere));
}

// --- Countries

TEST_F(ServicesEtablissements, DeletingACountryClearsTheAddressesThatNameIt) {
    uint32_t italie = 0, espagne = 0;
    FPays->Creer(QStringLiteral("Italie"), QStringLiteral("italienne"), QStringLiteral("IT"), italie);
    FPays->Creer(QStringLiteral("Espagne"), QStringLiteral("espagnole"), QStringLiteral("ES"), espagne);
    FPays->ModifierNom(espagne, QStringLiteral("España"));
    FPays->ModifierNationalite(espagne, QStringLiteral("espagnol"));
    FPays->ModifierCode(espagne, QStringLiteral("E"));
    TypePays p;
    T<TXiPays>().LireArticle(espagne, p);
    EXPECT_EQ(p.Nom, QStringLiteral("España"));
    EXPECT_EQ(p.Nationalite, QStringLiteral("espagnol"));
    EXPECT_EQ(p.Code, QStringLiteral("E"));

    const uint32_t a1 = Adresse(0, 0, italie), a2 = Adresse(0, 0, espagne);
    TypeCoordonnees memoire;
    T<TXiCoordonneesMemoire>().InitialiserArticle(memoire);
    memoire.NumeroPays = italie;
    const uint32_t m = T<TXiCoordonneesMemoire>().Creer(memoire);

    FPays->Supprimer(italie);
    EXPECT_FALSE(T<TXiPays>().ExisteArticle(italie));
    EXPECT_EQ(T<TXiCoordonnees>().GetNumeroPays(a1), 0u);
    EXPECT_EQ(T<TXiCoordonnees>().GetNumeroPays(a2), espagne);
    T<TXiCoordonneesMemoire>().LireArticle(m, memoire);
    EXPECT_EQ(memoire.NumeroPays, 0u);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
    EXPECT_THROW(FPays->Supprimer(italie), EExceptionArticleInexistant);
    EXPECT_THROW(FPays->ModifierNom(italie, QStringLiteral("X")), EExceptionArticleInexistant);
}

TEST_F(ServicesEtablissements, ACountryStillANationalityIsRefusedAndTheAddressesComeBack) {
    uint32_t italie = 0;
    FPays->Creer(QStringLiteral("Italie"), QStringLiteral("italienne"), QStringLiteral("IT"), italie);
    const uint32_t adresse = Adresse(0, 0, italie);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Rossi"));
    TypeEleve e;
    T<TXiEleve>().LireArticle(eleve, e);
    e.InfoNaissance.NumeroPaysNat = italie;
    T<TXiEleve>().Modifier(eleve, e);

    EXPECT_ANY_THROW(FPays->Supprimer(italie));
    EXPECT_TRUE(T<TXiPays>().ExisteArticle(italie));
    EXPECT_EQ(T<TXiCoordonnees>().GetNumeroPays(adresse), italie);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

// --- Kinds of establishment and zones

TEST_F(ServicesEtablissements, DeletingAKindOrAZoneLeavesTheEstablishmentsWithout) {
    uint32_t genre = 0, zone = 0;
    FGenres->Creer(QStringLiteral("Lycée agricole"), genre);
    FGenres->ModifierLibelle(genre, QStringLiteral("Lycée agricole public"));
    FZones->Creer(QStringLiteral("Secteur nord"), zone);
    const uint32_t e1 = Etablissement("Lycée Pasteur"), e2 = Etablissement("Lycée Curie");
    for (uint32_t e : {e1, e2}) {
        FEtablissements->ModifierGenreEtablissement(e, genre);
        FEtablissements->ModifierZone(e, zone);
    }

    FGenres->Supprimer(genre);
    FZones->Supprimer(zone, false);
    EXPECT_FALSE(T<TXiGenreEtablissement>().ExisteArticle(genre));
    EXPECT_FALSE(T<TXiZone>().ExisteArticle(zone));
    for (uint32_t e : {e1, e2}) {
        EXPECT_EQ(LireEtablissement(e).NumeroGenreEtablissement, 0u);
        EXPECT_EQ(LireEtablissement(e).NumeroZone, 0u);
    }
    EXPECT_EQ(FProprietaire.Ouvertes, 0);

    TypeGenreEtablissement college;
    T<TXiGenreEtablissement>().InitialiserArticle(college);
    college.OrigineCreation = OCGE_Pre_College;
    college.Libelle = QStringLiteral("COLLEGE");
    uint32_t predefini = 0;
    FGenres->CreerSurModele(college, predefini);
    for (auto operation : {std::function<void()>([&] { FGenres->Supprimer(predefini); }),
                           std::function<void()>([&] { FGenres->ModifierLibelle(predefini, QStringLiteral("X")); })}) {
        try {
            operation();
            ADD_FAILURE() << "accepted";
        } catch (const EResultat& e) {
            EXPECT_EQ(e.Message(), CParDefaut);
        }
    }
    EXPECT_TRUE(T<TXiGenreEtablissement>().ExisteArticle(predefini));
}

// --- Establishments

TEST_F(ServicesEtablissements, PlainFieldsAndWholeChangesKeepIdentityAndContactDetails) {
    TypeEtablissement modele;
    T<TXiEtablissement>().InitialiserArticle(modele);
    modele.Nom = QStringLiteral("Collège Zola");
    modele.NumeroCoordonnees = Adresse(0);
    uint32_t e = 0;
    FEtablissements->CreerSurModele(modele, e);
    EXPECT_EQ(modele.NumeroCoordonnees, 0u);
    EXPECT_EQ(LireEtablissement(e).NumeroCoordonnees, 0u);

    FEtablissements->ModifierNom(e, QStringLiteral("Collège Émile Zola"));
    FEtablissements->ModifierAbreviation(e, QStringLiteral("CEZ"));
    FEtablissements->ModifierSigle(e, QStringLiteral("CLG"));
    FEtablissements->ModifierAcademie(e, QStringLiteral("Lyon"));
    FEtablissements->ModifierNumeroRNE(e, QStringLiteral("0690001A"));
    FEtablissements->ModifierStatut(e, SE_Prive);
    FEtablissements->ModifierUtilisation(e, uint8_t((1u << UE_Accueil) | (1u << UE_VSprof)));
    TypeEtablissement lu = LireEtablissement(e);
    EXPECT_EQ(lu.Nom, QStringLiteral("Collège Émile Zola"));
    EXPECT_EQ(lu.Abreviation, QStringLiteral("CEZ"));
    EXPECT_EQ(lu.Sigle, QStringLiteral("CLG"));
    EXPECT_EQ(lu.Academie, QStringLiteral("Lyon"));
    EXPECT_EQ(lu.NumeroRNE, QStringLiteral("0690001A"));
    EXPECT_EQ(lu.Statut, SE_Prive);
    EXPECT_EQ(lu.Utilisation, uint8_t((1u << UE_Accueil) | (1u << UE_VSprof)));

    FEtablissements->ModifierAdresse1(e, QStringLiteral("1 rue Haute"));
    const uint32_t coordonnees = LireEtablissement(e).NumeroCoordonnees;
    ASSERT_NE(coordonnees, 0u);
    const uint32_t ident = lu.Ident;
    TypeEtablissement remplacant = lu;
    remplacant.Ident = lu.Ident + 3;
    remplacant.NumeroCoordonnees = 0;
    remplacant.Nom = QStringLiteral("Collège Hugo");
    FEtablissements->ModifierSurModele(e, remplacant);
    lu = LireEtablissement(e);
    EXPECT_EQ(lu.Nom, QStringLiteral("Collège Hugo"));
    EXPECT_EQ(lu.Ident, ident);
    EXPECT_EQ(lu.NumeroCoordonnees, coordonnees);

    EXPECT_THROW(FEtablissements->ModifierNom(e + 100, QStringLiteral("X")), EExceptionArticleInexistant);
    EXPECT_THROW(FEtablissements->ModifierAdresse1(e + 100, QStringLiteral("X")), EExceptionArticleInexistant);
}

// Each setter on an establishment without contact details creates them once
// and stores their number; the value lands in its mapped field.
TEST_F(ServicesEtablissements, ContactSettersCreateTheDetailsOnceAndFillTheMappedField) {
    struct Cas {
        const char* Nom;
        std::function<void(TServiceEtablissement&, uint32_t)> Appel;
        std::function<bool(const TypeCoordonnees&)> Verifie;
    };
    const QString v = QStringLiteral("04 78 00 00 00");
    const std::vector<Cas> cas = {
        {"Adresse2", [&](auto& S, uint32_t N) { S.ModifierAdresse2(N, v); }, [&](auto& C) { return C.Adresse2 == v; }},
        {"CodePostal", [&](auto& S, uint32_t N) { S.ModifierCodePostal(N, v); },
         [&](auto& C) { return C.CodePostal == v; }},
        {"TelSecretariat", [&](auto& S, uint32_t N) { S.ModifierTelSecretariat(N, v); },
         [&](auto& C) { return C.TelephoneFixe == v; }},
        {"TelScolarite", [&](auto& S, uint32_t N) { S.ModifierTelScolarite(N, v); },
         [&](auto& C) { return C.TelephonePortable.Numero == v; }},
        {"Fax", [&](auto& S, uint32_t N) { S.ModifierFax(N, v); }, [&](auto& C) { return C.AutreTelephone == v; }},
        {"SiteInternet", [&](auto& S, uint32_t N) { S.ModifierSiteInternet(N, v); },
         [&](auto& C) { return C.SiteInternet == v; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t e = Etablissement(c.Nom);
        const uint32_t avant = T<TXiCoordonnees>().NombreArticles();
        c.Appel(*FEtablissements, e);
        EXPECT_EQ(T<TXiCoordonnees>().NombreArticles(), avant + 1);
        EXPECT_TRUE(c.Verifie(CoordonneesDe(e)));
        c.Appel(*FEtablissements, e);
        EXPECT_EQ(T<TXiCoordonnees>().NombreArticles(), avant + 1);
        EXPECT_TRUE(c.Verifie(CoordonneesDe(e)));
    }

    // New details keep the mobile number without dialling code.
    const uint32_t scolarite = Etablissement("Lycée Ampère");
    FEtablissements->ModifierTelScolarite(scolarite, v);
    EXPECT_TRUE(CoordonneesDe(scolarite).TelephonePortable.Indicatif.isEmpty());

    uint32_t pays = 0;
    FPays->Creer(QStringLiteral("Suisse"), QStringLiteral("suisse"), QStringLiteral("CH"), pays);
    const uint32_t ville = Ville("Genève", 0);
    const uint32_t e = Etablissement("Collège de Genève");
    FEtablissements->ModifierPays(e, pays);
    FEtablissements->ModifierVille(e, ville);
    EXPECT_EQ(CoordonneesDe(e).NumeroPays, pays);
    EXPECT_EQ(CoordonneesDe(e).NumeroVille, ville);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServicesEtablissements, ExistingContactDetailsAlwaysGetTheEmailCorrection) {
    const uint32_t avecCoordonnees = Etablissement("Lycée Pasteur");
    FEtablissements->ModifierAdresse1(avecCoordonnees, QStringLiteral("1 rue Haute"));
    FEtablissements->ModifierEmail(avecCoordonnees, QStringLiteral("ce@pasteur.fr"), false);
    EXPECT_EQ(CoordonneesDe(avecCoordonnees).Email, QStringLiteral("ce@pasteur.fr"));
    EXPECT_TRUE(CoordonneesDe(avecCoordonnees).EmailAutorise);

    // New details get the caller's choice.
    const uint32_t sansCoordonnees = Etablissement("Lycée Curie");
    FEtablissements->ModifierEmail(sansCoordonnees, QStringLiteral("ce@curie.fr"), false);
    EXPECT_EQ(CoordonneesDe(sansCoordonnees).Email, QStringLiteral("ce@curie.fr"));
    EXPECT_FALSE(CoordonneesDe(sansCoordonnees).EmailAutorise);
    const uint32_t autre = Etablissement("Lycée Ampère");
    FEtablissements->ModifierEmail(autre, QStringLiteral("ce@ampere.fr"), true);
    EXPECT_TRUE(CoordonneesDe(autre).EmailAutorise);
}

TEST_F(ServicesEtablissements, TheWholeContactBlockIsCreatedOnceThenOverwritten) {
    const uint32_t e = Etablissement("Lycée Pasteur");
    TypeCoordonneesEtablissement bloc;
    bloc.Adresse1 = QStringLiteral("1 rue Haute");
    bloc.TelSecretariat = QStringLiteral("01");
    bloc.TelScolarite = QStringLiteral("02");
    bloc.Fax = QStringLiteral("03");
    bloc.EMail = QStringLiteral("ce@pasteur.fr");
    FEtablissements->ModifierCoordonnees(e, bloc);
    const uint32_t numero = LireEtablissement(e).NumeroCoordonnees;
    ASSERT_NE(numero, 0u);
    TypeCoordonnees c = CoordonneesDe(e);
    EXPECT_EQ(c.Adresse1, bloc.Adresse1);
    EXPECT_EQ(c.TelephoneFixe, QStringLiteral("01"));
    EXPECT_EQ(c.TelephonePortable.Numero, QStringLiteral("02"));
    EXPECT_EQ(c.AutreTelephone, QStringLiteral("03"));
    EXPECT_EQ(c.Email, bloc.EMail);

    // What the block lacks goes back to its default on every call.
    c.AdressePrivee = true;
    c.TelephonePortable.Indicatif = QStringLiteral("+33");
    T<TXiCoordonnees>().Modifier(numero, c);
    bloc.Adresse1 = QStringLiteral("2 rue Basse");
    FEtablissements->ModifierCoordonnees(e, bloc);
    EXPECT_EQ(LireEtablissement(e).NumeroCoordonnees, numero);
    c = CoordonneesDe(e);
    EXPECT_EQ(c.Adresse1, QStringLiteral("2 rue Basse"));
    EXPECT_FALSE(c.AdressePrivee);
    EXPECT_TRUE(c.TelephonePortable.Indicatif.isEmpty());
    EXPECT_EQ(T<TXiCoordonnees>().NombreArticles(), 1u);
}

TEST_F(ServicesEtablissements, DeletingAnEstablishmentTakesItsContactDetailsAndTeacherLinks) {
    const uint32_t e = Etablissement("Lycée Pasteur");
    FEtablissements->ModifierAdresse1(e, QStringLiteral("1 rue Haute"));
    const uint32_t coordonnees = LireEtablissement(e).NumeroCoordonnees;
    TypeRelationProfesseurEtablissementVS lien;
    lien.NumeroProfesseur = FArticles.Professeur(QStringLiteral("Durand"));
    lien.NumeroEtablissement = e;
    const uint32_t nLien = T<TXiRelationProfesseurEtablissementVS>().Creer(lien);

    bool parEleves = true;
    EXPECT_FALSE(FEtablissements->PeutEtreSupprime(e, parEleves));
    EXPECT_FALSE(parEleves);

    FEtablissements->Supprimer(e);
    EXPECT_FALSE(T<TXiEtablissement>().ExisteArticle(e));
    EXPECT_FALSE(T<TXiCoordonnees>().ExisteArticle(coordonnees));
    EXPECT_FALSE(T<TXiRelationProfesseurEtablissementVS>().ExisteArticle(nLien));
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
    EXPECT_FALSE(FEtablissements->PeutEtreSupprime(e, parEleves));
    EXPECT_THROW(FEtablissements->Supprimer(e), EExceptionArticleInexistant);
}

TEST_F(ServicesEtablissements, TheBasesOwnEstablishmentCannotBeDeletedAndKeepsItsLinks) {
    const uint32_t e = Etablissement("Collège Jean Moulin");
    FEtablissements->ModifierAdresse1(e, QStringLiteral("1 place de la Mairie"));
    const uint32_t coordonnees = LireEtablissement(e).NumeroCoordonnees;
    TypeRelationProfesseurEtablissementVS lien;
    lien.NumeroProfesseur = FArticles.Professeur(QStringLiteral("Durand"));
    lien.NumeroEtablissement = e;
    const uint32_t nLien = T<TXiRelationProfesseurEtablissementVS>().Creer(lien);
    EtablissementDeLaBase(e);

    bool parEleves = true;
    EXPECT_FALSE(FEtablissements->PeutEtreSupprime(e, parEleves));
    EXPECT_ANY_THROW(FEtablissements->Supprimer(e));
    EXPECT_TRUE(T<TXiEtablissement>().ExisteArticle(e));
    EXPECT_EQ(LireEtablissement(e).NumeroCoordonnees, coordonnees);
    EXPECT_TRUE(T<TXiCoordonnees>().ExisteArticle(coordonnees));
    EXPECT_TRUE(T<TXiRelationProfesseurEtablissementVS>().ExisteArticle(nLien));
    EXPECT_EQ(FProprietaire.Ouvertes, 0);

    const uint32_t autre = Etablissement("Lycée Curie");
    IPtr<IResultat> r = FEtablissements->SupprimerTableau({e, autre}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(T<TXiEtablissement>().ExisteArticle(e));
    EXPECT_FALSE(T<TXiEtablissement>().ExisteArticle(autre));
}

TEST_F(ServicesEtablissements, StudentsLastEstablishmentDoesNotBlockItsDeletionAnswer) {
    const uint32_t e = Etablissement("Collège Zola");
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    TypeEleve el;
    T<TXiEleve>().LireArticle(eleve, el);
    el.NumeroDernierEtablissement = e;
    T<TXiEleve>().Modifier(eleve, el);

    IPtr<IServiceIntegriteEtablissement> integrite = FProxies.Service<IServiceIntegriteEtablissement>();
    ASSERT_TRUE(integrite);
    bool parEleves = false;
    EXPECT_TRUE(integrite->PeutEtreSupprime(e, parEleves));
    EXPECT_TRUE(parEleves);

    const uint32_t libre = Etablissement("Collège Hugo");
    EXPECT_TRUE(integrite->PeutEtreSupprime(libre, parEleves));
    EXPECT_FALSE(parEleves);
}

} // namespace
} // namespace vsm
