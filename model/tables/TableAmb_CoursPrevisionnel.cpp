#include "model/tables/TableAmb_CoursPrevisionnel.h"

#include "model/tables/TableAmb_ServicePrevisionnel.h"

namespace vsm {

TCardinalDynArray TXiCoursPrevisionnel::ListerParAlignementPrev(uint32_t ANumeroAlignementPrev) {
    TypeCoursPrevisionnel cle{};
    cle.NumeroAlignementPrev = ANumeroAlignementPrev;
    return FIndexAlignementService->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiCoursPrevisionnel::ListerParNiveau(uint32_t ANumeroNiveau) {
    TypeCoursPrevisionnel cle{};
    cle.NumeroNiveau = ANumeroNiveau;
    return FIndexNiveau->ChercherNumeros(cle, 1);
}

uint32_t TXiCoursPrevisionnel::GetNumeroParServiceEtAlignement(uint32_t ANumeroServicePrev,
                                                              uint32_t ANumeroAlignementPrev) {
    TypeCoursPrevisionnel cle{};
    cle.NumeroServicePrev = ANumeroServicePrev;
    cle.NumeroAlignementPrev = ANumeroAlignementPrev;
    return FIndexServiceAlignement->ChercherPremier(cle);
}

uint32_t TXiCoursPrevisionnel::GetNumeroPonderation(const TypeCoursPrevisionnel& ACours) {
    if (!FXiServicePrevisionnel)
        return 0;
    uint32_t service = ACours.NumeroServicePrev;
    if (service == 0) {
        const TCardinalDynArray services = FXiServicePrevisionnel->ListerParAlignementPrev(ACours.NumeroAlignementPrev);
        if (services.empty())
            return 0;
        service = services[0];
    }
    const TypeServicePrevisionnel* s = FXiServicePrevisionnel->Contenu(service);
    return s ? s->NumeroPonderation : 0;
}

bool TXiCoursPrevisionnel::AjouterComposition(const TypeCompositionCoursPrev& AComposition,
                                              TypeCoursPrevisionnel& ACours) {
    if (AComposition.NombreCours == 0 || !(AComposition.DureeCours > 0.0))
        return false;
    int32_t i;
    if (ChercherCompositionCompatible(AComposition, ACours, i)) {
        TypeCompositionCoursPrev c = ACours.ListeCompositions.GetVal(i);
        c.NombreCours += AComposition.NombreCours;
        ACours.ListeCompositions.SetValChecked(i, c);
    } else
        ACours.ListeCompositions.Append(AComposition);
    return true;
}

bool TXiCoursPrevisionnel::ChercherCompositionCompatible(const TypeCompositionCoursPrev& AComposition,
                                                         const TypeCoursPrevisionnel& ACours, int32_t& AIndex) {
    const TypeListeCompositionCoursPrev& liste = ACours.ListeCompositions;
    for (AIndex = 0; AIndex < liste.Count(); ++AIndex)
        if (TypeCompositionCoursPrev::Compatible(liste.GetVal(AIndex), AComposition))
            return true;
    AIndex = -1;
    return false;
}

void TXiCoursPrevisionnel::ConstruireCompositions(const TypeListeCompositionCoursPrev& AListe1,
                                                  const TypeListeCompositionCoursPrev& AListe2,
                                                  const TypeListeCompositionCoursPrev& AListe3,
                                                  TypeCoursPrevisionnel& ACours) {
    // The lists given may be the course's own: read them before emptying it.
    const TypeListeCompositionCoursPrev listes[] = {AListe1, AListe2, AListe3};
    ACours.ListeCompositions.Clear();
    for (const TypeListeCompositionCoursPrev& l : listes)
        for (int32_t i = 0; i < l.Count(); ++i)
            AjouterComposition(l.GetVal(i), ACours);
}

} // namespace vsm
