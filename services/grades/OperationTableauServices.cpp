#include "services/grades/OperationTableauServices.h"

namespace vsm {

IPtr<IResultat> ExecuterSurTableau(IPtr<IEditionResultatOperationTableau> AResultat, TXiClientServeur_* ATable,
                                   std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                   const std::function<void(uint32_t ANumero)>& AOperation, bool AEnregistrerSucces) {
    AResultat->SetTable(ATable);
    for (const uint32_t numero : ANumeros) {
        try {
            AOperation(numero);
        } catch (const Exception& e) {
            // With OOT_AnnulerSiErreur this raises the result.
            AResultat->IntegrerException(e, numero, AOption);
            continue;
        }
        if (AEnregistrerSucces)
            AResultat->AjouterSucces();
    }
    IPtr<IResultat> resultat;
    AResultat->GetResultat(AOption, resultat);
    return resultat;
}

void VerifierTailleTableau(std::span<const uint32_t> ATableau, size_t ANombre, const char* ANomTableau) {
    if (ATableau.size() < ANombre)
        throw Exception(QStringLiteral("Le tableau %1 contient %2 élément(s) au lieu de %3")
                            .arg(QLatin1StringView(ANomTableau))
                            .arg(ATableau.size())
                            .arg(ANombre));
}

} // namespace vsm
