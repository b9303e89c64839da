// Internship set-up: the built-in kinds of internship and their protection,
// the default kind of a new session, label lookups and the span of a session.

#include "model/tables/TableAmb_DatesSession.h"
#include "model/tables/TableAmb_SessionDeStage.h"
#include "model/tables/TableAmb_TypeDeStage.h"

#include "model/tables/decl/TablesAmb.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <QtCore/QDate>

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

TDateTime Date(int AMois, int AJour) { return double(QDate(1899, 12, 30).daysTo(QDate(2026, AMois, AJour))); }

class PreparationStages : public ::testing::Test {
protected:
    TXiTypeDeStage& Types() { return FBase.Xi<TXiTypeDeStage>("TypeDeStage"); }
    TXiSessionDeStage& Sessions() { return FBase.Xi<TXiSessionDeStage>("SessionDeStage"); }
    TXiDatesSession& Dates() { return FBase.Xi<TXiDatesSession>("DatesSession"); }

    uint32_t Type(const QString& ALibelle) {
        TypeTypeDeStage t;
        Types().InitialiserArticle(t);
        t.Libelle = ALibelle;
        t.OrigineCreation = TXiTypeDeStage::GetOrigineParLibelle(ALibelle);
        return Types().Creer(t);
    }
    // What the base does once loaded: each built-in kind found or made, then protected.
    void TypesPredefinis() {
        uint32_t n = 0;
        for (const char16_t* libelle : LibellesTypesDeStagePredefinis) {
            const QString l = QString::fromUtf16(libelle);
            n = Types().ChercherParLibelle(l, false);
            if (n == 0)
                n = Type(l);
            Types().ProtegerArticle(n);
        }
        Types().SetNumeroTypeParDefaut(n);
    }
    uint32_t Session(uint32_t AType, const QString& ALibelle) {
        TypeSessionDeStage s;
        Sessions().InitialiserArticle(s);
        s.NumeroTypeDeStage = AType;
        s.Libelle = ALibelle;
        return Sessions().Creer(s);
    }
    uint32_t Plage(uint32_t ASession, TDateTime ADebut, TDateTime AFin) {
        TypeDatesSession d;
        d.NumeroSession = ASession;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        return Dates().Creer(d);
    }

    essai::TBaseDeclaree FBase{TablesAmb()};
};

TEST(TypeDeStage, OrigineParLibelle) {
    struct Cas {
        const char16_t* libelle;
        TypeOrigineCreationTypeDeStage attendu;
    };
    const Cas cas[] = {
        {u"Domaine professionnel", OCTDS_Pre_DomaineProfessionnel},
        {u"  ouvrier\t", OCTDS_Pre_Ouvrier},
        {u"ouvriers", OCTDS_Utilisateur},
        {u"EN ENTREPRISE", OCTDS_Pre_EnEntreprise},
        {u"En entréprise", OCTDS_Utilisateur},
        {u"", OCTDS_Utilisateur},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TXiTypeDeStage::GetOrigineParLibelle(QString::fromUtf16(c.libelle)), c.attendu)
            << QString::fromUtf16(c.libelle).toStdString();
}

TEST_F(PreparationStages, TypesPredefinisProtegesJusquAuVidage) {
    const uint32_t ouvrier = Type(QStringLiteral("Ouvrier")); // already there: found, not made again
    TypesPredefinis();
    EXPECT_EQ(Types().NombreArticles(), 3u);
    const uint32_t entreprise = Types().ChercherParLibelle(QStringLiteral("En entreprise"), false);
    EXPECT_EQ(Types().NumeroTypeParDefaut(), entreprise);
    const uint32_t perso = Type(QStringLiteral("Stage d'observation"));
    for (uint32_t n : {ouvrier, entreprise}) {
        EXPECT_FALSE(Types().EstModifiable(n));
        EXPECT_FALSE(Types().EstSupprimable(n));
    }
    EXPECT_TRUE(Types().EstModifiable(perso));
    EXPECT_TRUE(Types().EstSupprimable(perso));

    // One article per built-in kind, one per label.
    TypeTypeDeStage t;
    t.OrigineCreation = OCTDS_Pre_Ouvrier;
    t.Libelle = QStringLiteral("Ouvrier bis");
    EXPECT_THROW(Types().Creer(t), EExceptionCreationImpossible);
    EXPECT_THROW(Type(QStringLiteral("stage d'observation")), EExceptionCreationImpossible);

    TypeSessionDeStage s;
    Sessions().InitialiserArticle(s);
    EXPECT_EQ(s.NumeroTypeDeStage, entreprise);
    EXPECT_EQ(Sessions().GetNumeroTypeDeStageParDefaut(), entreprise);

    Types().Vider();
    EXPECT_EQ(Types().NumeroTypeParDefaut(), 0u);
    EXPECT_TRUE(Types().EstModifiable(ouvrier));
    EXPECT_TRUE(Types().EstSupprimable(entreprise));
    Sessions().InitialiserArticle(s);
    EXPECT_EQ(s.NumeroTypeDeStage, 0u);
}

TEST_F(PreparationStages, SessionsDUnType) {
    TypesPredefinis();
    const uint32_t ouvrier = Types().ChercherParLibelle(QStringLiteral("Ouvrier"), false);
    const uint32_t entreprise = Types().NumeroTypeParDefaut();
    const uint32_t mai = Session(entreprise, QStringLiteral("Mai"));
    const uint32_t avril = Session(entreprise, QStringLiteral("Avril"));
    const uint32_t juin = Session(ouvrier, QStringLiteral("Juin"));
    EXPECT_EQ(Vecteur(Sessions().GetNumerosSessionsDeType(entreprise)), (std::vector<uint32_t>{avril, mai}));
    TCardinalDynArray tous;
    Sessions().ListerParLibelle(tous);
    EXPECT_EQ(Vecteur(tous), (std::vector<uint32_t>{avril, juin, mai}));
    Types().ListerParLibelle(tous);
    EXPECT_EQ(Vecteur(tous).size(), 3u);
    EXPECT_EQ(Sessions().GetLibelle(juin), QStringLiteral("Juin"));
    EXPECT_TRUE(Sessions().GetLibelle(99).isEmpty());

    // A session needs an existing kind.
    EXPECT_THROW(Session(0, QStringLiteral("Sans type")), EExceptionReferencementInvalide);
    EXPECT_THROW(Session(99, QStringLiteral("Type inconnu")), EExceptionReferencementInvalide);
    EXPECT_THROW(Plage(0, Date(3, 1), Date(3, 2)), EExceptionReferencementInvalide);
}

TEST_F(PreparationStages, RecherchesParLibelle) {
    TypesPredefinis();
    const uint32_t ouvrier = Types().ChercherParLibelle(QStringLiteral("Ouvrier"), false);
    const uint32_t entreprise = Types().NumeroTypeParDefaut();
    const uint32_t ete = Session(entreprise, QStringLiteral("Été"));
    const uint32_t automne = Session(ouvrier, QStringLiteral("Automne"));
    const uint32_t etude = Type(QStringLiteral("Étude"));
    struct Cas {
        const char* quoi;
        uint32_t trouve;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {"exact session", Sessions().ChercherParLibelle(entreprise, QStringLiteral("ÉTÉ"), false), ete},
        {"exact session, accents count", Sessions().ChercherParLibelle(entreprise, QStringLiteral("Ete"), false), 0},
        {"exact session of another kind", Sessions().ChercherParLibelle(ouvrier, QStringLiteral("Été"), false), 0},
        {"approached session", Sessions().ChercherParLibelle(entreprise, QStringLiteral(" ete "), true), ete},
        {"approached session of another kind",
         Sessions().ChercherParLibelle(entreprise, QStringLiteral("automne"), true), 0},
        {"approached session, right kind", Sessions().ChercherParLibelle(ouvrier, QStringLiteral("AUTOMNE"), true),
         automne},
        {"exact kind", Types().ChercherParLibelle(QStringLiteral("étude"), false), etude},
        {"approached kind", Types().ChercherParLibelle(QStringLiteral("ETUDE"), true), etude},
        // The search starts where the untrimmed text is filed, before "Domaine professionnel".
        {"approached kind, blanks first", Types().ChercherParLibelle(QStringLiteral("  ETUDE"), true), 0},
        {"approached kind, not there", Types().ChercherParLibelle(QStringLiteral("Etudes"), true), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.trouve, c.attendu) << c.quoi;
}

TEST_F(PreparationStages, IntervalleDUneSession) {
    TypesPredefinis();
    const uint32_t session = Session(Types().NumeroTypeParDefaut(), QStringLiteral("Printemps"));
    const uint32_t autre = Session(Types().NumeroTypeParDefaut(), QStringLiteral("Automne"));
    TypeIntervalDateTime i;
    i.Initialiser(1, 2);
    Dates().GetIntervalleSession(session, i);
    EXPECT_EQ(i.DateDebut, 0);
    EXPECT_EQ(i.DateFin, 0);

    const uint32_t mars = Plage(session, Date(3, 1), Date(3, 15));
    const uint32_t fevrier = Plage(session, Date(2, 2), Date(2, 20));
    Plage(autre, Date(1, 5), Date(6, 30));
    EXPECT_EQ(Vecteur(Dates().GetNumerosDatesDeSession(session)), (std::vector<uint32_t>{fevrier, mars}));
    Dates().GetIntervalleSession(session, i);
    EXPECT_EQ(i.DateDebut, Date(2, 2));
    EXPECT_EQ(i.DateFin, Date(3, 15));
}

TEST_F(PreparationStages, DomainesProfessionnelsUniquesParLibelle) {
    TXiDomaineProfessionnel& domaines = FBase.Xi<TXiDomaineProfessionnel>("DomaineProfessionnel");
    TypeDomaineProfessionnel d;
    d.Libelle = QStringLiteral("Bâtiment");
    domaines.Creer(d);
    d.Libelle = QStringLiteral("BÂTIMENT");
    EXPECT_THROW(domaines.Creer(d), EExceptionCreationImpossible);
}

} // namespace
} // namespace vsm
