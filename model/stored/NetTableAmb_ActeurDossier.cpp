#include "model/stored/NetTableAmb_ActeurDossier.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_ActeurDossier.h"

namespace vsm {

void TNetActeurDossier::CompleterLecture(const TypeNetActeurDossier& ASource, TypeActeurDossier& ADestination,
                                         IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TypeOrigineCreationActeurDossier(ASource.OrigineCreation & 0xFF);
}

void TNetActeurDossier::CompleterEcriture(const TypeActeurDossier& ASource, TypeNetActeurDossier& ADestination,
                                          IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
}

TypeOrigineCreationActeurDossier TNetActeurDossierKORAvant12_0_0::OrigineDeNom(const QString& ANom) {
    // The names these files were written with, whatever the language now.
    struct TNom {
        const char16_t* Nom;
        TypeOrigineCreationActeurDossier Origine;
    };
    static constexpr TNom noms[] = {{u"L'élève", OCAD_Expl_LEleve},
                                    {u"Un professeur", OCAD_Expl_UnProfesseur},
                                    {u"Un autre élève", OCAD_Expl_UnAutreEleve}};
    const QString nom = ANom.trimmed();
    for (const TNom& n : noms)
        if (nom.compare(QString::fromUtf16(n.Nom), Qt::CaseInsensitive) == 0)
            return n.Origine;
    return OCAD_Utilisateur;
}

void TNetActeurDossierKORAvant12_0_0::CompleterLecture(const TypeNetActeurDossierKORAvant12_0_0&,
                                                       TypeActeurDossier& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDeNom(ADestination.Nom);
}

void TGestionnaireArticlesInitiauxActeurDossier::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    auto* acteurs =
        BaseXiAmb() ? static_cast<TXiActeurDossier*>(TableNetDansBase<TXiActeurDossier>(BaseXiAmb())) : nullptr;
    if (!acteurs || ANombreArticles != 0)
        return;
    struct TLigne {
        TypeOrigineCreationActeurDossier Origine;
        const TChaineRessource& Nom;
    };
    const TLigne lignes[] = {{OCAD_Expl_LEleve, NetTableAmb_ActeurDossier_RS_LEleve},
                             {OCAD_Expl_UnProfesseur, NetTableAmb_ActeurDossier_RS_UnProfesseur},
                             {OCAD_Expl_UnAutreEleve, NetTableAmb_ActeurDossier_RS_UnAutreEleve}};
    for (const TLigne& l : lignes) {
        const QString nom = ChargerChaineRessource(l.Nom);
        try {
            TypeActeurDossier cle;
            cle.OrigineCreation = l.Origine;
            if (acteurs->IndexOrigineCreation()->ChercherPremier(cle) != 0)
                continue;
            TypeActeurDossier a;
            const uint32_t numero = acteurs->GetNumeroParNom(nom);
            if (numero != 0) {
                acteurs->LireArticle(numero, a);
                a.OrigineCreation = l.Origine;
                a.Nom = nom;
                acteurs->Modifier(numero, a);
            } else {
                acteurs->InitialiserArticle(a);
                a.OrigineCreation = l.Origine;
                a.Nom = nom;
                acteurs->Creer(a);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Acteur de dossier %1 : %2").arg(nom, e.Message()));
        }
    }
}

} // namespace vsm
