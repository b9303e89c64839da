#include "model/stored/NetTableAmb_ExamenScolaire.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {

constexpr const char16_t* ColLV2 = u"collège option LV2";
constexpr const char16_t* ColDP = u"collège option découverte professionnelle";
constexpr const char16_t* ProSans = u"professionnelle sans option";
constexpr const char16_t* ProDP = u"professionnelle, option découverte professionnelle";

const TSerieExamenPredefinie Series[] = {
    {OCES_Pre_BrevetSCLV2_LATIN, u"SC-LV2", ColLV2, u"collège, option LV2, option facultative Latin",
     u"Option facultative Latin"},
    {OCES_Pre_BrevetSCLV2_GREC, u"SC-LV2", ColLV2, u"collège, option LV2, option facultative Grec",
     u"Option facultative Grec"},
    {OCES_Pre_BrevetSCLV2_LANGUE, u"SC-LV2", ColLV2,
     u"collège, option LV2, option facultative langue régionale ou étrangère",
     u"Option facultative Langue régionale ou étrangère"},
    {OCES_Pre_BrevetSCDPRO_LV2, u"SC DP6", ColDP, u"collège, option découverte professionnelle, option facultative LV2",
     u"Option facultative LV2"},
    {OCES_Pre_BrevetSCDPRO_LANGUE, u"SC DP6", ColDP,
     u"collège, option découverte professionnelle, option facultative langue régionale ou étrangère",
     u"Option facultative Langue régionale ou étrangère"},
    {OCES_Pre_BrevetSP_LV1, u"SP", ProSans, u"professionnelle LV1 sans option ", u"Candidat inscrit en LV1"},
    {OCES_Pre_BrevetSP_SCP, u"SP", ProSans, u"professionnelle Sciences Physiques sans option",
     u"Candidat inscrit en Sc. Physiques"},
    {OCES_Pre_BrevetSPA, u"SPA", u"professionnelle, option agricole", u"professionnelle, option agricole", u""},
    {OCES_Pre_BrevetST, u"ST", u"technologique, sans option", u"technologique, sans option", u""},
    {OCES_Pre_BrevetSTA, u"STA", u"technologique, option agricole", u"technologique, option agricole", u""},
    {OCES_Pre_BrevetSCLV2_SANSOPTION, u"SC-LV2", ColLV2, u"collège, option LV2, sans option facultative",
     u"Sans option facultative"},
    {OCES_Pre_BrevetSCDPRO_SANSOPTION, u"SC DP6", ColDP,
     u"collège, option découverte professionnelle, sans option facultative", u"Sans option facultative"},
    {OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, u"SC-LV2", ColLV2,
     u"collège, option LV2, option facultative découverte professionnelle",
     u"Option facultative découverte professionnelle 3h"},
    {OCES_Pre_BrevetSCDPRO_LATIN, u"SC DP6", ColDP,
     u"collège, option découverte professionnelle, option facultative Latin", u"Option facultative Latin"},
    {OCES_Pre_BrevetSCDPRO_GREC, u"SC DP6", ColDP,
     u"collège, option découverte professionnelle, option facultative Grec", u"Option facultative Grec"},
    {OCES_Pre_BrevetSPDPRO_LV1, u"SP DP6", ProDP, u"professionnelle LV1 option découverte professionnelle",
     u"Candidat inscrit en LV1"},
    {OCES_Pre_BrevetSPDPRO_SCP, u"SP DP6", ProDP,
     u"professionnelle Sciences Physiques option découverte professionnelle", u"Candidat inscrit en Sc. Physiques"},
    {OCES_Pre_BrevetSTDPRO, u"ST DP6", u"technologique, option découverte professionnelle",
     u"technologique, option découverte professionnelle", u""},
    {OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, u"SC-LV2", ColLV2,
     u"collège, option LV2, option facultative Histoire des Arts", u"Option facultative Histoire des Arts"},
    {OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS, u"SC DP6", ColDP,
     u"collège, option découverte professionnelle, option facultative Histoire des Arts",
     u"Option facultative Histoire des Arts"},
};

// The long label a built-in series had in the oldest grades files.
QString LibelleLongAncien(const TSerieExamenPredefinie& ASerie) {
    switch (ASerie.Origine) {
    case OCES_Pre_BrevetSCLV2_LANGUE:
        return QStringLiteral("collège, option LV2, option facultative Langue régionale");
    case OCES_Pre_BrevetSCDPRO_LANGUE:
        return QStringLiteral("collège, option découverte professionnelle, option facultative Langue régionale");
    default:
        return QString::fromUtf16(ASerie.LibelleLong);
    }
}

bool MemeTexte(const QString& A, const QString& B) { return AnsiSameText(Trim(A), Trim(B)); }

} // namespace

std::span<const TSerieExamenPredefinie> SeriesExamenPredefinies() { return Series; }

TypeOrigineCreationExamenScolaire OrigineSerieExamenAncienne(const QString& AAbreviation,
                                                             const QString& ALibelleLong) {
    for (const TSerieExamenPredefinie& s : Series)
        if (MemeTexte(AAbreviation, QString::fromUtf16(s.Abreviation)) &&
            MemeTexte(ALibelleLong, LibelleLongAncien(s)))
            return s.Origine;
    return OCES_Utilisateur;
}

void TNetExamenScolaireKORAvant12_0_0::CompleterLecture(const TypeNetExamenScolaireKORAvant12_0_0&,
                                                        TypeExamenScolaire& ADestination, IPtr<IErreur>&,
                                                        uint8_t) {
    ADestination.OrigineCreation = OrigineSerieExamenAncienne(ADestination.Abreviation, ADestination.LibelleLong);
}

void TGestionnaireArticlesInitiauxExamenScolaire::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* series =
        BaseXiAmb() ? static_cast<TXiExamenScolaire*>(TableNetDansBase<TXiExamenScolaire>(BaseXiAmb())) : nullptr;
    if (!series)
        return;
    for (const TSerieExamenPredefinie& s : Series) {
        try {
            uint32_t numero = series->GetNumeroParOrigine(s.Origine);
            if (numero == 0) {
                TypeExamenScolaire cle;
                cle.Abreviation = QString::fromUtf16(s.Abreviation);
                cle.LibelleLong = QString::fromUtf16(s.LibelleLong);
                numero = series->IndexAbreviationLibelleLong()->ChercherPremier(cle);
                if (numero != 0 && !ASansCreation) {
                    TypeExamenScolaire e;
                    series->LireArticle(numero, e);
                    e.OrigineCreation = s.Origine;
                    series->Modifier(numero, e);
                }
            }
            if (numero == 0 && !ASansCreation) {
                TypeExamenScolaire e;
                series->InitialiserArticle(e);
                e.OrigineCreation = s.Origine;
                e.Abreviation = QString::fromUtf16(s.Abreviation);
                e.LibelleCourt = QString::fromUtf16(s.LibelleCourt);
                e.LibelleLong = QString::fromUtf16(s.LibelleLong);
                e.LibelleOption = QString::fromUtf16(s.LibelleOption);
                numero = series->Creer(e);
            }
            if (numero != 0)
                series->ProtegerArticle(numero);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Série d'examen %1 : %2").arg(int(s.Origine)).arg(e.Message()));
        }
    }
}

} // namespace vsm
