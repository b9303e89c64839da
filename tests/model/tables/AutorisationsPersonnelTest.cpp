// Staff rights profiles: the rights of a new profile, the predefined profile,
// and the conversion of the rubrics of older stored profiles.

#include "model/tables/TableAmb_AutorisationPersonnel.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace vsm {
namespace {

class Base : public essai::TBaseDeclaree {
public:
    Base() : TBaseDeclaree(TablesAmb()) {}
    TXiAutorisationPersonnel& Profils() { return Xi<TXiAutorisationPersonnel>("AutorisationPersonnel"); }
};

// The names ("AutAbsence.ConsulterDispense") of the Boolean fields of a rights
// record that hold AValeur.
void ChampsValant(const TTypeInfo& AType, const unsigned char* AOctets, bool AValeur, const std::string& APrefixe,
                  std::set<std::string>& ANoms) {
    for (const TChampType& c : AType.Champs) {
        const std::string nom = APrefixe + c.Nom;
        if (c.Type->Kind == tkRecord)
            ChampsValant(*c.Type, AOctets + c.Offset, AValeur, nom + ".", ANoms);
        else if ((AOctets[c.Offset] != 0) == AValeur)
            ANoms.insert(nom);
    }
}

std::set<std::string> Vrais(const TypeRubriqueAutorisation& R) {
    std::set<std::string> noms;
    ChampsValant(TypeInfoTypeRubriqueAutorisation, reinterpret_cast<const unsigned char*>(&R), true, "", noms);
    return noms;
}

std::set<std::string> Faux(const TypeRubriqueAutorisation& R) {
    std::set<std::string> noms;
    ChampsValant(TypeInfoTypeRubriqueAutorisation, reinterpret_cast<const unsigned char*>(&R), false, "", noms);
    return noms;
}

// An older rubric whose every right is granted.
template <class T>
T ToutAutorise() {
    T r;
    std::memset(static_cast<void*>(&r), 1, sizeof r);
    return r;
}

const std::set<std::string> kAppelAuNomDuProf = {"AutAbsence.AutoriserAppelAuNomDuProf_NouvelleFeuille",
                                                 "AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet",
                                                 "AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents",
                                                 "AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations"};

std::set<std::string> Union(std::set<std::string> A, const std::set<std::string>& B) {
    A.insert(B.begin(), B.end());
    return A;
}

TEST(AutorisationsPersonnel, NouveauProfil) {
    Base base;
    TypeAutorisationPersonnel p;
    base.Profils().InitialiserArticle(p);
    EXPECT_EQ(p.OrigineCreation, OCAPe_Utilisateur);
    EXPECT_EQ(Vrais(p.Autorisations[MCP_Korvane]),
              (std::set<std::string>{
                  "SaisieAutorisee", "AutAbsence.AutoriserSaisie_Absence", "AutAbsence.AutoriserSaisie_AbsenceRepas",
                  "AutAbsence.AutoriserSaisie_AncienAppel", "AutVieEtablissement.ConsulterActualites"}));
    EXPECT_EQ(Vrais(p.Autorisations[MCP_Net]),
              (std::set<std::string>{"SaisieAutorisee", "AutAbsence.AutoriserSaisie_AncienAppel",
                                     "AutVieEtablissement.ConsulterActualites"}));
    EXPECT_EQ(ModeConnectionPersonnelCourant(), MCP_Korvane);
}

TEST(AutorisationsPersonnel, RubriqueParDefautNeToucheQueSesTroisFamilles) {
    TypeModeAutorisationPersonnel a;
    a[MCP_Korvane] = ToutAutorise<TypeRubriqueAutorisation>();
    a[MCP_Net] = ToutAutorise<TypeRubriqueAutorisation>();
    TXiAutorisationPersonnel::InitialiserRubriqueParDefaut(a, MCP_Net);
    // The other mode is left alone.
    EXPECT_TRUE(Faux(a[MCP_Korvane]).empty());
    std::set<std::string> vrais = Vrais(a[MCP_Net]);
    std::erase_if(vrais, [](const std::string& n) {
        return n.starts_with("AutEleve.") || n.starts_with("AutPunition.") || n.starts_with("AutInfos.");
    });
    EXPECT_EQ(vrais, (std::set<std::string>{"SaisieAutorisee", "AutAbsence.AutoriserSaisie_AncienAppel",
                                            "AutVieEtablissement.ConsulterActualites"}));
    EXPECT_EQ(Faux(a[MCP_Net]).count("AutEleve.ConsulterTrombinoscope"), 0u);
    EXPECT_EQ(Faux(a[MCP_Net]).count("AutInfos.AccesPageAccueil"), 0u);
}

TEST(AutorisationsPersonnel, ProfilPredefiniUniqueEtProtegeJusquAuVidage) {
    Base base;
    TXiAutorisationPersonnel& t = base.Profils();
    auto creer = [&](TypeOrigineCreationAutorisationPersonnel AOrigine, const char* ALibelle) {
        TypeAutorisationPersonnel p;
        t.InitialiserArticle(p);
        p.OrigineCreation = AOrigine;
        p.Libelle = QString::fromUtf8(ALibelle);
        return t.Creer(p);
    };
    const uint32_t predefini = creer(OCAPe_Pre_Profil1, "Profil 1");
    const uint32_t cpe = creer(OCAPe_Utilisateur, "CPE");
    const uint32_t surveillant = creer(OCAPe_Utilisateur, "Surveillant");
    EXPECT_THROW(creer(OCAPe_Pre_Profil1, "Autre"), EExceptionCreationImpossible);
    EXPECT_THROW(creer(OCAPe_Utilisateur, "cpe"), EExceptionCreationImpossible);

    EXPECT_EQ(t.GetNumeroParOrigine(OCAPe_Pre_Profil1), predefini);
    EXPECT_EQ(t.GetNumeroParOrigine(OCAPe_Utilisateur), 0u);
    EXPECT_EQ(t.ChercherParLibelle(QStringLiteral("PROFIL 1")), predefini);
    EXPECT_EQ(t.ChercherParLibelle(QStringLiteral("Profil")), 0u);
    const TCardinalDynArray ordre = t.NumerosParLibelle();
    EXPECT_EQ(std::vector<uint32_t>(ordre.begin(), ordre.end()), (std::vector<uint32_t>{cpe, predefini, surveillant}));

    t.ProtegerArticle(predefini);
    t.SetNumeroProfilParDefaut(predefini);
    EXPECT_FALSE(t.EstModifiable(predefini));
    EXPECT_FALSE(t.EstSupprimable(predefini));
    EXPECT_TRUE(t.EstModifiable(cpe));
    EXPECT_TRUE(t.EstSupprimable(cpe));

    t.Supprimer(cpe);
    EXPECT_EQ(t.LibelleDeNumero(cpe), QString());
    EXPECT_EQ(t.LibelleDeNumero(surveillant), QStringLiteral("Surveillant"));

    t.Vider();
    EXPECT_TRUE(t.EstSupprimable(predefini));
    EXPECT_EQ(t.NumeroProfilParDefaut(), 0u);
}

TEST(AutorisationsPersonnel, ProtectionHorsDesTransactions) {
    Base base;
    TXiAutorisationPersonnel& t = base.Profils();
    TypeAutorisationPersonnel p;
    t.InitialiserArticle(p);
    p.Libelle = QStringLiteral("Profil 1");
    p.OrigineCreation = OCAPe_Pre_Profil1;
    t.DebuterTransaction();
    const uint32_t n = t.Creer(p);
    t.ProtegerArticle(n);
    t.SetNumeroProfilParDefaut(n);
    t.Annuler();
    EXPECT_FALSE(t.ExisteArticle(n));
    EXPECT_TRUE(t.EstProtege(n));
    EXPECT_EQ(t.NumeroProfilParDefaut(), n);
}

// Converting an older rubric whose rights are all granted: which current
// rights stay refused.
TEST(AutorisationsPersonnel, ConversionDesRubriquesAnciennes) {
    const std::set<std::string> punitionNouvelle = {"AutPunition.AutoriserSaisie_DefautCarnet",
                                                    "AutPunition.AutoriserSaisie_ObservationsParents"};
    const std::set<std::string> avant21 = {"AutAbsence.ConsulterAbsence",
                                           "AutAbsence.AutoriserSaisie_Suivi",
                                           "AutAbsence.ConsulterDispense",
                                           "AutAbsence.AutoriserSaisie_Dispense",
                                           "AutAbsence.AutoriserSaisieDecompteRepasAPreparer",
                                           "AutAbsence.AutoriserSaisieAbsencesDemiPension",
                                           "AutPunition.ConsulterRetenuesEtTIG",
                                           "AutVieEtablissement.SaisirActualites",
                                           "AutVieEtablissement.UniquementMesEvenements",
                                           "AutVieEtablissement.AutoriserSaisieAgendas",
                                           "AutInfos.ModifierFichePersonnel",
                                           "AutInfos.AccesPageAccueil",
                                           "AutInfos.EstAutoriseAEnvoyerMailEtablissement",
                                           "AutInfos.EstAutoriseATelechargerClient"};
    std::set<std::string> competences;
    for (const char* c : {"AccesCompetences", "AccesPilier1", "AccesPilier2", "AccesPilier3", "AccesPilier4",
                          "AccesPilier5", "AccesPilier6", "AccesPilier7", "AccesPilierPerso", "SaisirEvaluations",
                          "ValiderItems", "ValiderCompetences"})
        competences.insert(std::string("AutCompetence.") + c);

    struct Cas {
        const char* couche;
        TypeRubriqueAutorisation converti;
        std::set<std::string> refuses;
    };
    const Cas cas[] = {
        {"23", Convert(ToutAutorise<TypeNetRubriqueAutorisationAvant23>()), Union(kAppelAuNomDuProf, punitionNouvelle)},
        {"22", Convert(ToutAutorise<TypeNetRubriqueAutorisationAvant22>()), Union(kAppelAuNomDuProf, punitionNouvelle)},
        {"21", Convert(ToutAutorise<TypeNETRubriqueAutorisationAvant21>()),
         Union(Union(kAppelAuNomDuProf, punitionNouvelle), avant21)},
        {"avant la plateforme", Convert(ToutAutorise<TypeNetRubriqueAutorisationAvantAmberon>()),
         Union(Union(Union(kAppelAuNomDuProf, punitionNouvelle), avant21), competences)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Faux(c.converti), c.refuses) << c.couche;

    // Nothing granted before gives nothing granted now, but for the two rights
    // that older profiles always had.
    EXPECT_EQ(Vrais(Convert(TypeNetRubriqueAutorisationAvant23{})),
              (std::set<std::string>{"AutInfos.AccesPageAccueil"}));
    EXPECT_EQ(Vrais(Convert(TypeNetRubriqueAutorisationAvant22{})),
              (std::set<std::string>{"AutEleve.ConsulterTrombinoscope", "AutInfos.AccesPageAccueil"}));
    EXPECT_EQ(Vrais(Convert(TypeNETRubriqueAutorisationAvant21{})),
              (std::set<std::string>{"AutEleve.ConsulterTrombinoscope"}));
    EXPECT_EQ(Vrais(Convert(TypeNetRubriqueAutorisationAvantAmberon{})),
              (std::set<std::string>{"AutEleve.ConsulterTrombinoscope"}));
}

TEST(AutorisationsPersonnel, ConsultationDesDispensesSelonLaCouche) {
    struct Cas {
        bool consulterAbsence, consulterDispense, attendu23, attendu22;
    };
    const Cas cas[] = {{true, false, true, false}, {false, true, false, true}, {true, true, true, true}};
    for (const Cas& c : cas) {
        TypeNetRubriqueAutorisationAvant23 r23;
        r23.AutAbsence.ConsulterAbsence = c.consulterAbsence;
        r23.AutAbsence.ConsulterDispense = c.consulterDispense;
        TypeNetRubriqueAutorisationAvant22 r22;
        r22.AutAbsence.ConsulterAbsence = c.consulterAbsence;
        r22.AutAbsence.ConsulterDispense = c.consulterDispense;
        EXPECT_EQ(Convert(r23).AutAbsence.ConsulterDispense, c.attendu23);
        EXPECT_EQ(Convert(r22).AutAbsence.ConsulterDispense, c.attendu22);
    }
    // The former roll-call rights become those of the former roll-call sheet.
    TypeNETRubriqueAutorisationAvant21 r21;
    r21.AutAbsence.SaisieSimplifiee_FeuilleAppel = true;
    const TypeRubriqueAutorisation c = Convert(r21);
    EXPECT_TRUE(c.AutAbsence.SaisieSimplifiee_AncienAppel);
    EXPECT_FALSE(c.AutAbsence.AutoriserSaisie_AncienAppel);
}

} // namespace
} // namespace vsm
