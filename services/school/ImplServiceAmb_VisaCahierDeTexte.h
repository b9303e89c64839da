#pragma once
// The visas of homework-book entries: who saw an entry, when, with what
// comment. Main thread only.

#include "services/school/IServiceVisaCahierDeTexte.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiVisaCahierDeTexte;

class TServiceVisaCahierDeTexte : public TServiceAmberon, public IServiceVisaCahierDeTexte {
    VSM_INTERFACES(TServiceAmberon, IServiceVisaCahierDeTexte)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceVisaCahierDeTexte(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
               TDateTime ADateVisa, uint32_t& ANumeroCree) override;
    void ModifierDateVisa(uint32_t ANumeroVisaCahierDeTexte, TDateTime ADateVisa) override;
    IPtr<IResultat> ModifierDateVisaTableau(const std::vector<uint32_t>& ATableauVisasCahierDeTexte, TDateTime ADateVisa,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierCommentaire(uint32_t ANumeroVisaCahierDeTexte, const QString& ACommentaire) override;
    IPtr<IResultat> ModifierCommentaireTableau(const std::vector<uint32_t>& ATableauVisasCahierDeTexte,
                                               const QString& ACommentaire,
                                               TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroVisaCahierDeTexte) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauVisasCahierDeTexte,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBaseAmb;
    TXiVisaCahierDeTexte& FVisas;
};

} // namespace vsm
