#include "platform/rtl/NomDeClasse.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace vsm {

QString NomDeClasse(const std::type_info& AType) {
    int statut = 0;
    std::unique_ptr<char, void (*)(void*)> nom(abi::__cxa_demangle(AType.name(), nullptr, nullptr, &statut),
                                               std::free);
    QString s = QString::fromLatin1(statut == 0 && nom ? nom.get() : AType.name());
    // Template arguments may hold "::" too: cut at the last one outside angle brackets.
    int profondeur = 0, debut = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'<')
            ++profondeur;
        else if (s[i] == u'>')
            --profondeur;
        else if (profondeur == 0 && s[i] == u':' && i + 1 < s.size() && s[i + 1] == u':')
            debut = i + 2;
    }
    return s.mid(debut);
}

} // namespace vsm
