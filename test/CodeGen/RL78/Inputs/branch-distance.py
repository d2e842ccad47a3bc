# Writes a MIR function whose branch crosses a given number of one-byte NOPs.
# Usage: branch-distance.py KIND COUNT
#   forward   bb.0 branches over bb.1 (COUNT NOPs) to bb.2
#   backward  the branch at the end of bb.1 (COUNT NOPs) goes back to bb.1
#   pair      bb.0 ends in BRCC to bb.2 and BR to bb.3, over bb.1 (COUNT NOPs)
#   bit       bb.0 ends in BTBF to bb.2, over bb.1 (COUNT NOPs)
#   jump      bb.0 ends in BR to bb.2, over bb.1 (COUNT NOPs)
import sys

kind, count = sys.argv[1], int(sys.argv[2])
nops = "    NOP\n" * count
blocks = {
    "forward": ("  bb.0:\n    successors: %bb.1, %bb.2\n"
                "    liveins: $r2\n"
                "    CMP0_r $r2, 0, implicit-def $ccreg\n"
                "    BRCC %bb.2, 2, implicit $ccreg\n"
                "  bb.1:\n" + nops + "  bb.2:\n    RET implicit $spreg\n"),
    "backward": ("  bb.0:\n    NOP\n"
                 "  bb.1:\n    successors: %bb.1, %bb.2\n"
                 "    liveins: $r2\n" + nops +
                 "    CMP0_r $r2, 0, implicit-def $ccreg\n"
                 "    BRCC %bb.1, 3, implicit $ccreg\n"
                 "  bb.2:\n    RET implicit $spreg\n"),
    "pair": ("  bb.0:\n    successors: %bb.2, %bb.3\n"
             "    liveins: $r2\n"
             "    CMP0_r $r2, 0, implicit-def $ccreg\n"
             "    BRCC %bb.2, 2, implicit $ccreg\n"
             "    BR %bb.3\n"
             "  bb.1:\n" + nops + "    RET implicit $spreg\n"
             "  bb.2:\n    RET implicit $spreg\n"
             "  bb.3:\n    RET implicit $spreg\n"),
    "bit": ("  bb.0:\n    successors: %bb.1, %bb.2\n"
            "    liveins: $r2\n"
            "    BTBF %bb.2, 2, $r2, 3, implicit-def $ccreg\n"
            "  bb.1:\n" + nops + "  bb.2:\n    RET implicit $spreg\n"),
    "jump": ("  bb.0:\n    successors: %bb.2\n"
             "    BR %bb.2\n"
             "  bb.1:\n" + nops + "  bb.2:\n    RET implicit $spreg\n"),
}
print("---\nname: %s_%d\ntracksRegLiveness: true\nbody: |\n%s...\n" %
      (kind, count, blocks[kind]))
