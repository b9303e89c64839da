#include "model/tables/TableAmb_Option.h"

#include <QtCore/QStringList>

namespace vsm {

uint32_t TXiOption::GetNumeroParOptions(const QString& AOption1, const QString& AOption2, const QString& AOption3) {
    TypeOption cle;
    cle.Option1 = AOption1;
    cle.Option2 = AOption2;
    cle.Option3 = AOption3;
    return FIndexOption1Option2Option3->ChercherPremier(cle);
}

QString TXiOption::GetLibelle(uint32_t ANumero) const {
    const TypeOption* a = Contenu(ANumero);
    if (!a)
        return QString();
    QStringList textes;
    for (const QString* t : {&a->Option1, &a->Option2, &a->Option3})
        if (!t->isEmpty())
            textes.append(*t);
    return textes.join(QStringLiteral(" - "));
}

} // namespace vsm
