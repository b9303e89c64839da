#include "services/staff/ImplServiceAmb_ProfesseurGEP.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_ProfesseurGEP.h"
#include "model/tables/decl/StructuresMinistere.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/staff/IServiceRelationProfesseurProfesseurGEP.h"
#include "services/staff/OutilsServicesRelation.h"

namespace vsm {

TServiceProfesseurGEP::TServiceProfesseurGEP(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                             TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase), FProfesseurs(ABase->Xi<TXiProfesseurGEP>()) {}

void TServiceProfesseurGEP::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceProfesseurGEP>();
    // AProfesseurGEP keeps the record serializer of the description: the
    // tables do not offer their stored layout to the invocation layer yet.
    auto* disciplines = &FBase->Xi<TXiDisciplineGEP>();
    auto* etablissements = &FBase->Xi<TXiEtablissementBase>();
    LierNumerosArticlesRelation(info.get(), {{"CreerSurModele", "ANumeroCree", &FProfesseurs},
                                             {"ModifierDisciplineSconet", "ANumeroProfesseurGEP", &FProfesseurs},
                                             {"ModifierDisciplineSconet", "ANumeroDiscipline", disciplines},
                                             {"ModifierNom", "ANumeroProfesseurGEP", &FProfesseurs},
                                             {"ModifierPrenom", "ANumeroProfesseurGEP", &FProfesseurs},
                                             {"ModifierTraite", "ANumeroProfesseurGEP", &FProfesseurs},
                                             {"ModifierTraiteTableau", "ATableauProfesseursGEP.Elements", &FProfesseurs},
                                             {"ModifierEtablissementBase", "ANumeroProfesseurGEP", &FProfesseurs},
                                             {"ModifierEtablissementBase", "ANumeroEtablissementBase", etablissements},
                                             {"Supprimer", "ANumeroProfesseurGEP", &FProfesseurs},
                                             {"SupprimerTableau", "ATableauProfesseursGEP.Elements", &FProfesseurs}});
    AjouterProxyGenerique(info, 10);
}

void TServiceProfesseurGEP::CreerSurModele(TypeProfesseurGEP& AProfesseurGEP, uint32_t& ANumeroCree) {
    ANumeroCree = FProfesseurs.Creer(AProfesseurGEP);
}

void TServiceProfesseurGEP::ModifierDisciplineSconet(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDiscipline) {
    FBase->Xi<TXiDisciplineGEP>().VerifierArticle(ANumeroDiscipline, true);
    ModifierArticle(FProfesseurs, ANumeroProfesseurGEP,
                    [&](TypeProfesseurGEP& P) { P.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceProfesseurGEP::ModifierNom(uint32_t ANumeroProfesseurGEP, const QString& ANom) {
    ModifierArticle(FProfesseurs, ANumeroProfesseurGEP, [&](TypeProfesseurGEP& P) { P.Nom = ANom; });
}

void TServiceProfesseurGEP::ModifierPrenom(uint32_t ANumeroProfesseurGEP, const QString& APrenom) {
    ModifierArticle(FProfesseurs, ANumeroProfesseurGEP, [&](TypeProfesseurGEP& P) { P.Prenom = APrenom; });
}

void TServiceProfesseurGEP::ModifierTraite(uint32_t ANumeroProfesseurGEP, bool ATraite) {
    ModifierArticle(FProfesseurs, ANumeroProfesseurGEP, [&](TypeProfesseurGEP& P) { P.Traite = ATraite; });
}

IPtr<IResultat> TServiceProfesseurGEP::ModifierTraiteTableau(const std::vector<uint32_t>& ATableauProfesseursGEP,
                                                             bool ATraite, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FProfesseurs, ATableauProfesseursGEP,
                              AOption, [&](uint32_t ANumero) { ModifierTraite(ANumero, ATraite); });
}

void TServiceProfesseurGEP::ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP,
                                                      uint32_t ANumeroEtablissementBase) {
    FBase->Xi<TXiEtablissementBase>().VerifierArticle(ANumeroEtablissementBase);
    ModifierArticle(FProfesseurs, ANumeroProfesseurGEP,
                    [&](TypeProfesseurGEP& P) { P.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceProfesseurGEP::Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) {
    FProfesseurs.VerifierArticle(ANumeroProfesseurGEP);
    ExecuterEnTransaction([&] {
        // The ministry divisions headed by this teacher lose their main
        // teacher through the ministry division service, not built yet: until
        // then the store refuses the deletion below while a division points here.
        const TCardinalDynArray liens =
            FBase->Xi<TXiRelationProfesseurProfesseurGEP>().GetNumerosParProfesseurGEP(ANumeroProfesseurGEP);
        if (liens.Length() > 0) {
            auto relations = ServiceRequis<IServiceRelationProfesseurProfesseurGEP>(ListeProxies());
            const std::vector<uint32_t> numeros(liens.begin(), liens.end());
            if (ADeleteRelationsGEP)
                relations->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
            else
                relations->DeferencerGEPTableau(numeros, OOT_AnnulerSiErreur);
        }
        // The ministry services of this teacher are deleted through the
        // ministry service service, not built yet: until then the store
        // refuses the deletion below while one of them points here.
        FProfesseurs.Supprimer(ANumeroProfesseurGEP);
    });
}

IPtr<IResultat> TServiceProfesseurGEP::SupprimerTableau(const std::vector<uint32_t>& ATableauProfesseursGEP,
                                                        bool ADeleteRelationsGEP, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FProfesseurs, ATableauProfesseursGEP,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero, ADeleteRelationsGEP); });
}

} // namespace vsm
