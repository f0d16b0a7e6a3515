#include "call_chain.h"

namespace hanoi {

CallChain callChainOf(DISQUE n, std::uint32_t k)
{
    CallChain chain;
    HanoiCall call{n, 1, 2, 3};
    for (;;) {
        chain.calls[chain.depth++] = call;
        // hanoi(m, s, t, b) records 2^(m-1) - 1 moves for hanoi(m-1, s, b, t),
        // then its own move s -> b (disc m), then hanoi(m-1, t, s, b).
        const std::uint32_t middle = 1u << (call.n - 1);
        if (k == middle) {
            chain.move = {call.source, call.but};
            chain.disc = call.n;
            return chain;
        }
        if (k < middle) {
            call = {DISQUE(call.n - 1), call.source, call.but, call.transit};
        } else {
            k -= middle;
            call = {DISQUE(call.n - 1), call.transit, call.source, call.but};
        }
    }
}

}  // namespace hanoi
