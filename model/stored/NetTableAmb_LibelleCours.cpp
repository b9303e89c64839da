#include "model/stored/NetTableAmb_LibelleCours.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/PaysDistribution.h"
#include "model/tables/TableAmb_LibelleCours.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {

// The texts of the general course, directed work and practical work.
struct TLibellesPays {
    const char16_t* General;
    const char16_t* TD;
    const char16_t* TP;
};

const TLibellesPays& LibellesDuPays(TypeInfoBasePaysDistribution APays) {
    static constexpr TLibellesPays italie{u"Attività generica", u"Laboratorio", u"Extracurriculare"};
    static constexpr TLibellesPays allemagne{u"Allgemeinfächer", u"Angeleitete Arbeiten", u"Praktische Arbeiten"};
    static constexpr TLibellesPays angleterre{u"General lesson", u"Tutorial works", u"Practical works"};
    static constexpr TLibellesPays autre{u"Cours général", u"Travaux dirigés", u"Travaux pratiques"};
    switch (APays) {
    case IBP_ITALIE:
        return italie;
    case IBP_ALLEMAGNE:
        return allemagne;
    case IBP_ANGLETERRE:
        return angleterre;
    default:
        return autre;
    }
}

} // namespace

TypeOrigineCreationLibelleCours OrigineAncienLibelleCours(const QString& ALibelle) {
    const TLibellesPays& l = LibellesDuPays(PaysDeDistribution());
    if (AnsiSameText(ALibelle, QString::fromUtf16(l.General)))
        return OCLC_Pre_General;
    if (AnsiSameText(ALibelle, QString::fromUtf16(l.TD)))
        return OCLC_Pre_TD;
    if (AnsiSameText(ALibelle, QString::fromUtf16(l.TP)))
        return OCLC_Pre_TP;
    return OCLC_Utilisateur;
}

void TNetLibelleCoursTEVAvantAmberon::CompleterLecture(const TypeNetLibelleCoursTEVAvantAmberon&,
                                                       TypeLibelleCours& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineAncienLibelleCours(ADestination.Libelle);
}

void TGestionnaireArticlesInitiauxLibelleCours::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* libelles =
        BaseXiAmb() ? static_cast<TXiLibelleCours*>(TableNetDansBase<TXiLibelleCours>(BaseXiAmb())) : nullptr;
    if (!libelles)
        return;
    struct TLigne {
        TypeOrigineCreationLibelleCours Origine;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {{OCLC_Pre_General, NetTableAmb_LibelleCours_RS_CoursGeneral},
                             {OCLC_Pre_TD, NetTableAmb_LibelleCours_RS_CoursTDiriges},
                             {OCLC_Pre_TP, NetTableAmb_LibelleCours_RS_CoursTPratiques}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            TypeLibelleCours cle;
            cle.OrigineCreation = l.Origine;
            if (libelles->IndexOrigineCreation()->ChercherPremier(cle) != 0 || ASansCreation)
                continue;
            cle.Libelle = libelle;
            const uint32_t numero = libelles->IndexLibelle()->ChercherPremier(cle);
            TypeLibelleCours c;
            if (numero != 0) {
                libelles->LireArticle(numero, c);
                c.OrigineCreation = l.Origine;
                libelles->Modifier(numero, c);
            } else {
                libelles->InitialiserArticle(c);
                c.Libelle = libelle;
                c.OrigineCreation = l.Origine;
                libelles->Creer(c);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Libellé de cours %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
