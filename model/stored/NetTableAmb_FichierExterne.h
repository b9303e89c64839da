#pragma once
// The stored forms of the external files kept beside a base
// (model/stored/decl/EtablissementsEtEntetes.toml), and the setup of their
// folders for the base being opened.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/EtablissementsEtEntetes.h"

namespace vsm {

// Grades files before 12: kind 2 is today's kind 6; kinds other than 1 and 2
// are not read.
class TNetFichierExterneKORAvant12_0_0 : public TNetFichierExterneKORAvant12_0_0_Base {
public:
    using TNetFichierExterneKORAvant12_0_0_Base::TNetFichierExterneKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetFichierExterneKORAvant12_0_0& ASource, TypeFichierExterne& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Creates no article: it sets up the table's folders for the base's path.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiauxAmberon {
public:
    TGestionnaireArticlesInitiauxFichiersExternes(TBaseXiAmb* ABaseXiAmb, const QString& ACheminBase)
        : TGestionnaireArticlesInitiauxAmberon(ABaseXiAmb), FCheminBase(ACheminBase) {}
    void DeclarerArticlesParDefaut(bool ASansCreation) override;

private:
    QString FCheminBase;
};

// Registers the manager above with the stored base's path.
void ApresInstanciationFichierExterne(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
